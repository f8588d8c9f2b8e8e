// How the in-game frame shows a gain: what flies into the bars, what gets a box of its own, and what is listed.
#include "data/item_ids.h"
#include "scenes/core/card_reveal.h"
#include "scenes/core/gain_rewards.h"
#include "scenes/core/scene_main_base.h"
#include "state/player.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/reward_box.h"

namespace VQScene {

using VQMSG::GainKind;
using VQMSG::MSG_GET_DATA_R;

namespace {

// Nine cards still go into the list; ten are revealed instead.
constexpr size_t kMostListedCards = 9;

bool IsShownByFrame(GainKind kind) {
    using enum GainKind;
    // The range relies on the order of the enumerators. A kind added between kPlain and
    // kRecruitReward is shown unless it is excluded here.
    return kind >= kPlain && kind <= kRecruitReward && kind != kTravel && kind != kStageFight && kind != kArenaGift &&
           kind != kTowerFight;
}

bool ListsCurrency(GainKind kind) {
    using enum GainKind;
    constexpr std::array kKinds{kItemUse, kFirstRecharge, kGrowUp, kSignIn, kReward, kSevenDays, kMail, kGiftCode};
    return std::ranges::count(kKinds, kind) > 0;
}

bool IsListedEvenAlone(int id) {
    // The chests are tested as a range, so ids between bronze and gold count as chests too.
    return id == item_id::kCombinePill || id == item_id::kRefreshPill ||
           (id >= item_id::kBronzeChest && id <= item_id::kGoldChest);
}

bool HasLuckyCard(const MSG_GET_DATA_R& gain) {
    // Only as many marks as there are cards are examined, so marks beyond the last card have no
    // effect. The lucky array must be at least that long.
    return std::ranges::any_of(std::span(gain.lucky).first(gain.cards.size()), [](int lucky) { return lucky != 0; });
}

}  // namespace

// Each step either shows its part at once or adds to the list, and one box at the end shows what
// was collected. If everything was shown at once, the list is empty and no box opens.
int CSceneMainBase::OnRecvGetDataR(const MSG_GET_DATA_R& gain) {
    if (!IsShownByFrame(gain.kind)) return 1;
    RewardList rewards;
    if (!gain.cards.empty()) ShowGainedCards(gain, rewards);
    ShowGainedAmounts(gain, rewards);
    if (!gain.items.empty()) ShowGainedItems(gain.items, rewards);
    if (!gain.books.empty()) ShowGainedBooks(gain, rewards);
    if (GetStatus() != ES_PVE_TOWER) AddStacks(rewards, RewardOrDrop::kPatch, gain.patches);
    if (!rewards.empty()) ShowRewards(gain, std::move(rewards));
    return 1;
}

bool CSceneMainBase::IsOneOf(std::initializer_list<ESTATUS> screens) const {
    return std::ranges::count(screens, GetStatus()) > 0;
}

void CSceneMainBase::ShowGainedCards(const MSG_GET_DATA_R& gain, RewardList& rewards) {
    const bool screen_lists = IsOneOf({ES_PVE_TOWER, ES_ACTIVITY, ES_PREROGATIVEPACKAGE, ES_DAYREWARD, ES_OTHER});
    // The lodge comes first: one lucky card hands the whole gain to runRPEff, while a gain without
    // any goes on to RevealCards.
    if (GetStatus() == ES_LODGE && HasLuckyCard(gain)) {
        runRPEff(gain);
    } else if (screen_lists && gain.cards.size() <= kMostListedCards) {
        AddEach(rewards, RewardOrDrop::kCard, gain.cards.room);
    } else {
        RevealCards(gain, ManagerLayer(), this);
    }
}

void CSceneMainBase::ShowGainedAmounts(const MSG_GET_DATA_R& gain, RewardList& rewards) {
    if (ListsCurrency(gain.kind)) {
        AddAmount(rewards, RewardOrDrop::kSilver, gain.silver);
        AddAmount(rewards, RewardOrDrop::kGold, gain.gold);
    } else if (gain.silver > 0 && IsTopVisible()) {
        ItemMoveAnim(ManagerLayer(), EOBJECT_SORTTYPE::kSilver);
    }
    // Independent of the kind: experience flies even when silver and gold are listed.
    if (gain.exp > 0 && IsTopVisible()) ItemMoveAnim(ManagerLayer(), EOBJECT_SORTTYPE::kExperience);
}

void CSceneMainBase::ShowGainedItems(const VQMSG::GainStacks& items, RewardList& rewards) {
    // The caller must have checked that there is at least one stack.
    const int first = items.ids[0];
    // One stack of 1 may fly into the bar, while a stack of 3 or two different items are listed. A
    // single kInnerEnergy does neither unless the screen is one of those that list.
    const bool one_piece = items.size() == 1 && items.amounts[0] <= 1;
    if (!one_piece || IsListedEvenAlone(first) || IsOneOf({ES_ACTIVITY, ES_OTHER, ES_DAYREWARD})) {
        AddStacks(rewards, RewardOrDrop::kItem, items);
    } else if (IsBottomVisible() && first != item_id::kInnerEnergy) {
        ItemMoveAnim(ManagerLayer(), EOBJECT_SORTTYPE::kItem, first);
    }
}

void CSceneMainBase::ShowGainedBooks(const MSG_GET_DATA_R& gain, RewardList& rewards) {
    if (gain.books.size() == 1 ||
        IsOneOf({ES_PVE_TOWER, ES_ACTIVITY, ES_DAYREWARD, ES_PREROGATIVEPACKAGE, ES_BACKPACK_ITEM, ES_OTHER})) {
        AddEach(rewards, RewardOrDrop::kBook, gain.books.room);
    } else {
        VQBox::Open(VQBox::CVQBoxGetItem::Create(IdsOf(gain.books), RewardOrDrop::kBook), ManagerLayer());
    }
}

void CSceneMainBase::ShowRewards(const MSG_GET_DATA_R& gain, RewardList rewards) {
    GetPlayer().AddReward(std::move(rewards));
    // The rewards are already in the player's list by now, so a second box is not opened while one
    // is showing.
    if (GetPlayer().IsRewardShowing()) return;

    auto* box = VQBox::Open(CVQShowRewardBox::Create(), ManagerLayer());
    if (!box) return;
    if (GetStatus() == ES_PVE_TOWER) box->SetDelegate(this);
    if (GetStatus() == ES_SHOP_GOODS && gain.items.ids[0] == item_id::kInnerEnergy) {
        box->SetDelegate(this);
        box->SetMode(CVQShowRewardBox::Mode::kEnergy, gain.items.amounts[0]);
    }
    // Comes last, after the delegate and the mode have been set for the screens that need them.
    box->ShowPlayerRewardListFisrt();
}

}  // namespace VQScene
