/*
 * Lists the activities from the navigation table as a strip, and makes each page the first time
 * its entry is chosen. After that the page is kept and only shown or hidden, until Leave() tells
 * it to go. A message is offered to the pages first, then to the hub's own handlers, then to the
 * base class. The handlers mostly update the player's models, from which HasSomethingToClaim()
 * works out the red marks, so the marks are refreshed after routing. A busy page blocks both the
 * back button and the choice of another entry.
 */
#include "scenes/events/scene_activity.h"

#include "data/data_manager.h"
#include "scenes/events/first_recharge_page.h"
#include "scenes/events/grow_up_page.h"
#include "scenes/events/meal_page.h"
#include "scenes/events/seven_days_page.h"
#include "scenes/events/sign_in_page.h"
#include "scenes/events/travel_page.h"
#include "scenes/events/welfare_page.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_grow_up_reward.h"
#include "state/back_patch.h"
#include "state/back_pay.h"
#include "state/back_sign_in.h"
#include "state/meal_time.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQBox::BoxCode;
using VQData::ActivityRow;
namespace act = engine::act;

namespace {

namespace tag {
// Tags need to be unique only among siblings: header, menu and back button all use 1, each inside
// the one before.
constexpr int kHeader = 1;
constexpr int kMenu = 1;  // in the header
constexpr int kBack = 1;
constexpr int kStrip = 2;
constexpr int kPages = 3;

// An entry.
constexpr int kIcon = 1;
constexpr int kChosen = 300;
constexpr int kNotChosen = 301;
constexpr int kMark = 302;
constexpr int kName = 400;
}  // namespace tag

constexpr std::string_view kEntryLayout = "activityitemLayer";
constexpr float kBlinkSeconds = 0.8f;

// Gives every page class a maker of the same signature, so that kPageKinds can hold them as plain
// function pointers.
template <class Page>
ActivityPage* Make(CSceneActivity& hub) {
    return engine::make<Page>(hub);
}

struct PageKind {
    ActivityRow::Type type;
    ActivityPage* (*make)(CSceneActivity&);
    std::string_view picture;  // in lyoResources
    std::string_view frame;    // when the picture is a sheet
};

// Joins an activity type to its page and icon. An entry whose type has no row here still appears
// in the strip by name, but has no icon from this table and opens no page.
constexpr PageKind kPageKinds[] = {
    {ActivityRow::kMeals, Make<MealPage>, "powerNew.plist", "activitySpritevigour001.png"},
    {ActivityRow::kTravel, Make<TravelPage>, "powerNew.plist", "activitySpritetravel001.png"},
    {ActivityRow::kFirstRecharge, Make<FirstRechargePage>, "activity/13.png", ""},
    {ActivityRow::kSignIn, Make<SignInPage>, "activityNew.plist", "activitySpIconLandOn00002.png"},
    {ActivityRow::kGrowUp, Make<CSceneGrowBagList>, "activityNew.plist", "activitySpIconReward00003.png"},
    {ActivityRow::kSevenDays, Make<CSceneStart7DaysActivity>, "activityNew.plist", "activitySpIconReward00004.png"},
    {ActivityRow::kWelfare, Make<SceneActivityOfWelfare>, "huodongfuli.plist", "FuliIcon.png"},
};

const PageKind* KindOf(ActivityRow::Type type) {
    const PageKind* kind = std::ranges::find(kPageKinds, type, &PageKind::type);
    return kind == std::end(kPageKinds) ? nullptr : kind;
}

// With a frame name the picture is a sheet and the frame is cut from it; with none the picture
// itself is the icon.
engine::Sprite* IconOf(ActivityRow::Type type) {
    const PageKind* kind = KindOf(type);
    if (!kind) return nullptr;
    const std::string file = fmt::format("data/scene/lyoResources/{}", kind->picture);
    return kind->frame.empty() ? engine::Sprite::fromFile(file) : VQUi::CUiHelper::GetSpriteByPlist(file, kind->frame);
}

// Reads only the player's state, never a page, so an entry can be marked before its page exists.
// Travel has no case and so never gets a mark.
bool HasSomethingToClaim(ActivityRow::Type type) {
    VQObj::CObjPlayer& player = CVQPublic::GetPlayer();
    switch (type) {
        case ActivityRow::kMeals:
            return VQObj::IsMealWaiting(player);
        case ActivityRow::kFirstRecharge:
            return player.getMrscRewardNum() > 0;
        case ActivityRow::kSignIn:
            return player.GetBackSignIn().HaveRewardToGet();
        case ActivityRow::kGrowUp:
            return player.GetBackGrowUpReward().GetCanGetRewardCount() > 0;
        case ActivityRow::kSevenDays:
            return std::ranges::count(player.GetDBInfo().seven_days, GiftState::kClaimable) > 0;
        case ActivityRow::kWelfare:
            return player.IsCanGetMonthOrSeasonCard();
        default:
            return false;
    }
}

}  // namespace

int CSceneActivity::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    SetTopVisible(false);
    ListEntries();

    Node* root = AddLayout("activityLayer");
    Node* menu = Child(root, {tag::kHeader, tag::kMenu});
    if (!menu) return 1;
    InitMenuItemEx(menu, tag::kBack, [this] {
        if (!IsBusy()) EnterSceneMain();
    });

    // Set before the strip loads, since tableCellAtIndex() compares each index with current_ to
    // highlight the chosen entry.
    current_ = 0;
    cell_size_ = GetLYOISize(kEntryLayout);
    page_holder_ = Child(root, tag::kPages);
    if (page_holder_) {
        strip_ = VQUi::PlaceTable(root, tag::kStrip, this, VQUi::CVQScrollViewDirection::kHorizontal);
        strip_->reloadData();
    }
    // Needs the entries, the page holder and the strip, so it follows all three. With an empty
    // list it does nothing.
    ShowViewByIndex(0);
    // The reply reaches OnRecvGrowUpInfo() unless a page takes it first, and the refresh after it
    // can then light the grow-up mark.
    GetGrowUpMessageLater();
    return 1;
}

int CSceneActivity::Leave() {
    // entries_ is emptied before the pages are told, so a page that calls back into the hub from
    // OnLeave() finds no entries.
    for (const strActivity& entry : std::exchange(entries_, {})) {
        if (entry.page) entry.page->OnLeave();
    }
    RemoveUnuseFrameAnim();
    strip_ = nullptr;
    return CSceneMainBase::Leave();
}

// --- Entries and pages ---

void CSceneActivity::ListEntries() {
    entries_.clear();
    for (const auto& [id, row] : GetData().activities->GetNavigationData()) entries_.push_back({row.type, row.name});
    // The finished seven-day activity is removed only after the whole list is built, so the
    // entries behind it move up by one. Indexes must therefore be looked up by type, not taken
    // from the table.
    const int seven_days = GetIndexByNavigationType(ActivityRow::kSevenDays);
    if (GetPlayer().GetIs7DaysEnd() == 1 && seven_days >= 0) entries_.erase(entries_.begin() + seven_days);
}

int CSceneActivity::GetIndexByNavigationType(ActivityType type) const {
    const auto entry = std::ranges::find(entries_, type, &strActivity::type);
    return entry == entries_.end() ? -1 : static_cast<int>(entry - entries_.begin());
}

void CSceneActivity::SetActivityViewIsShow(ActivityType type) {
    // Sets the flag without making a page, which is what stops ShowViewByIndex() from making one.
    // An entry already built stays so.
    for (strActivity& entry : entries_) entry.built |= entry.type == type;
}

void CSceneActivity::ShowViewByIndex(int index) {
    if (index < 0 || index >= std::ssize(entries_)) return;
    current_ = index;
    strActivity& chosen = entries_[index];
    const PageKind* kind = KindOf(chosen.type);
    // The activity can end while the hub is open, after ListEntries() has let its entry in; this
    // check then stops a new page.
    const bool is_over = chosen.type == ActivityRow::kSevenDays && GetPlayer().GetIs7DaysEnd() == 1;
    // The exchange comes last on purpose: built turns true only when the other conditions hold, so
    // a refused entry can still get its page on a later try.
    if (kind && page_holder_ && !is_over && !std::exchange(chosen.built, true)) {
        chosen.page = kind->make(*this);
        page_holder_->addChild(chosen.page);
    }
    // Entries are told apart by address, so exactly one can match. If the chosen entry has no
    // page, all the others are still hidden and the area stays empty.
    for (const strActivity& entry : entries_) {
        if (entry.page) entry.page->setVisible(&entry == &chosen);
    }
    // Redraws the visible cells, which moves the highlight to the new current_.
    if (strip_) strip_->updateUsedCell();
    // Runs at every choice of the entry, not just the first, and after the page has been made
    // visible.
    if (chosen.page) chosen.page->OnShown();
}

// Asks the hidden pages as well as the one on show.
bool CSceneActivity::IsBusy() const {
    return std::ranges::any_of(entries_, [](const strActivity& entry) { return entry.page && entry.page->IsBusy(); });
}

engine::TableCell* CSceneActivity::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    const strActivity& entry = entries_[index];
    VQUi::LayoutCell* cell = table.CellWithLayout(kEntryLayout);
    Node* root = cell->Root();
    if (engine::Sprite* icon = SetSprite(root, tag::kIcon, IconOf(entry.type))) icon->setAnchor({});
    SetLabelString(root, tag::kName, entry.name);
    VisableNode(root, tag::kChosen, index == current_);
    VisableNode(root, tag::kNotChosen, index != current_);
    if (Node* mark = Child(root, tag::kMark)) {
        mark->setVisible(HasSomethingToClaim(entry.type));
        // Stops an earlier blink before starting a new one; otherwise a cell set up twice would
        // run two fades against each other.
        mark->stopAllActions();
        mark->runAction(act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
    }
    return cell;
}

void CSceneActivity::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    if (!IsBusy()) ShowViewByIndex(cell.index());
}

void CSceneActivity::RefreshMark() {
    for (int index = 0; index < std::ssize(entries_); ++index) UpdateMarkOnIcon(index);
}

void CSceneActivity::UpdateMarkOnIcon(int index) {
    // Does nothing without a strip or when the strip returns no cell for the index. Such an entry
    // loses nothing, as tableCellAtIndex() works out the mark afresh when its cell is set up.
    const auto* cell = strip_ ? dynamic_cast<VQUi::LayoutCell*>(strip_->cellAtIndex(index)) : nullptr;
    if (cell) VisableNode(cell->Root(), tag::kMark, HasSomethingToClaim(entries_[index].type));
}

// --- Messages ---

void CSceneActivity::GetGrowUpMessageLater() {
    GetPlayer().GetBackGrowUpReward().SendGetGrowUpInfo();
}

int CSceneActivity::OnGameData(Frame frame) {
    const int result = Route(frame);
    // Handling a message may itself leave the scene, and then the marks are not touched. The
    // refresh follows Route() because the handlers change the counts it reads.
    if (!IsLeave()) RefreshMark();
    return result;
}

int CSceneActivity::Route(Frame frame) {
    // The first page that returns true ends the routing, so neither the later pages nor the hub's
    // handlers see that message.
    for (const strActivity& entry : entries_) {
        if (entry.page && entry.page->GetGameData(frame)) return 1;
    }
    switch (frame.Id()) {
        case MsgId::kCardAddR:
            return frame.PassTo(this, &CSceneActivity::OnRecvAddCard);
        case MsgId::kBookAddR:
            return frame.PassTo(this, &CSceneActivity::OnRecvAddSkill);
        case MsgId::kPatchUpdateR:
            return frame.PassTo(this, &CSceneActivity::OnRecvAddPatch);
        case MsgId::kPowerGetR:
            return frame.PassTo(this, &CSceneActivity::OnRecvPowerGetR);
        case MsgId::kRepGetMrscInfo:
            return frame.PassTo(this, &CSceneActivity::OnRecvMrscInfo);
        case MsgId::kRepGetMrscReward:
            return frame.PassTo(this, &CSceneActivity::OnRecvGetMrscReward);
        case MsgId::kRepSignUp:
            return frame.PassTo(this, &CSceneActivity::OnRecvSignInR);
        case MsgId::kRepGetGrowUpRewardInfo:
            return frame.PassTo(this, &CSceneActivity::OnRecvGrowUpInfo);
        // Payment messages go straight to the player's payment model; the hub keeps no state for
        // them.
        case kIdOf<MSG_S2C_REP_PAY_ORDER>:
            return frame.PassTo(&GetPlayer().GetBackPay(), &VQBack::CBackPay::OnRecvRepPayOderR);
        case kIdOf<MSG_S2C_PAY_ORDER_STATUS>:
            return frame.PassTo(&GetPlayer().GetBackPay(), &VQBack::CBackPay::OnRecvPayOrderStatusR);
        default:
            return CSceneMainBase::OnGameData(frame);
    }
}

int CSceneActivity::OnRecvGetDataR(const MSG_GET_DATA_R& gain) {
    using enum GainKind;
    // Only gains of these four kinds reach the base class. Any other kind is reported as handled
    // with nothing done.
    constexpr std::array kShownKinds{kFirstRecharge, kGrowUp, kSignIn, kSevenDays};
    return std::ranges::count(kShownKinds, gain.kind.Get()) > 0 ? CSceneMainBase::OnRecvGetDataR(gain) : 1;
}

int CSceneActivity::OnRecvAddCard(const MSG_CARD_ADD_R& msg) {
    return GetBackCard().OnRecvCardAddR(msg);
}

int CSceneActivity::OnRecvAddSkill(const MSG_BOOK_ADD_R& msg) {
    return GetBackBook().OnRecvBookAddR(msg);
}

int CSceneActivity::OnRecvAddPatch(const MSG_PATCH_UPDATE_R& msg) {
    return GetBackPatch().OnRecvPatchUpdateR(msg);
}

int CSceneActivity::OnRecvPowerGetR(const MSG_POWER_GET_R&) {
    // Records the server's time of the reply as the time of the meal.
    GetUserInfo().meal_time = static_cast<std::uint32_t>(GetPlayer().GetServerTime());
    MessageBox(Text::kMealTaken);
    return 1;
}

int CSceneActivity::OnRecvMrscInfo(const MSG_S2C_REP_GET_MRSC_INFO& msg) {
    // Counts afresh and overwrites the old number: three boxes of which two are claimable give 2,
    // whatever was stored before.
    const auto waiting =
        std::ranges::count_if(msg.list, [](const MrscBox& box) { return box.status == BoxStatus::kClaimable; });
    GetPlayer().setMrscRewardNum(static_cast<int>(waiting));
    return 1;
}

int CSceneActivity::OnRecvGetMrscReward(const MSG_S2C_REP_GET_MRSC_REWARD& msg) {
    // Takes one off after a successful claim, so 2 becomes 1. The floor of 0 covers a claim that
    // succeeds when the stored count is already 0.
    if (msg.result == kSuccess) GetPlayer().setMrscRewardNum(std::max(0, GetPlayer().getMrscRewardNum() - 1));
    if (msg.result == msg.kNoSuchGift) MessageBox("ERR_LIBAO_NO_EXIST");
    if (msg.result == msg.kLevelTooLow) MessageBox("ERR_LIBAO_LEVEL_LESS");
    return 1;
}

int CSceneActivity::OnRecvSignInR(const MSG_S2C_REP_SIGN_UP& msg) {
    // On failure the sign-in state stays as it was, and 0 is returned rather than 1.
    if (msg.result != kSuccess) return 0;
    VQBack::SignInData& state = GetBackSignIn().GetSignInData();
    state.days_signed = msg.days_signed;
    state.last_date = VQLib::LocalDate(GetPlayer().GetServerTime());
    return 1;
}

// Updates the model even when the grow-up page was never opened, so that its entry can be marked.
int CSceneActivity::OnRecvGrowUpInfo(const MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg) {
    VQBack::CBackGrowUpReward& gifts = GetPlayer().GetBackGrowUpReward();
    gifts.OnRecevGetGrowUpAllReward(msg);
    gifts.GetJHBrokenAmountAndPassAmount();
    gifts.RefreshData();
    return 1;
}

void CSceneActivity::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    switch (code) {
        case BoxCode::kClaimRechargeReward: {
            // The box hands back the kind and the times as a pair of numbers; the claim's answer
            // comes to OnRecvGetMrscReward().
            const auto [kind, times] = data.Pair();
            return SendData(MSG_C2S_GET_MRSC_REWARD{.kind = static_cast<MrscBoxKind>(kind), .times = times});
        }
        case BoxCode::kGoRecharge:
            return OnClickedBtnAddGold();
        case BoxCode::kTravelRewardClosed:
            return OfferShopGuide();
        default:
            return CSceneMainBase::OnBoxData(box, code, data);
    }
}

}  // namespace VQScene
