/*
 * Gathers the waiting rewards on entry, lists them in a table and sends claims to the server. The
 * day's income isn't in rewards_: it is a number of its own that takes row 0 while it is above
 * zero. Claiming only sends a message; a row goes when the reply reports success, and rewards that
 * arrive meanwhile are added. Each change to the list or the income is followed by Reload(), which
 * brings the table, the claim-all button and the empty notice into line.
 */
#include "scenes/events/reward_centre.h"

#include "data/activity_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "state/back_gk_info.h"
#include "state/back_reward.h"
#include "ui/boxes/modality.h"
#include "ui/reward_slot.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using ShowItem = CSceneDayReward::_SHOWITEM;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClaimAll = 1001;
constexpr int kBack = 1002;
constexpr int kList = 600;
constexpr int kNothingWaits = 601;

// In a row.
constexpr int kName = 200;
constexpr int kAmount = 201;
constexpr int kIcon = 203;
constexpr int kSilverNote = 204;
constexpr int kIncomeNote = 205;
constexpr int kIncomeTitle = 210;
constexpr int kSilverTitle = 211;
constexpr int kGoldTitle = 212;
constexpr int kEnergyTitle = 213;
constexpr int kStaminaTitle = 214;
constexpr int kRowMenu = 300;
constexpr int kClaim = 3001;
}  // namespace tag

constexpr int kMenuPriority = -1129;  // Before the blocker of the bottom bar, over which the menu lies.
constexpr int kRowMenuPriority = 100;
constexpr float kLeavingSeconds = 0.3f;
constexpr int kParcelGoods = 10012;  // Lends its icon to rewards that have none.

RewardOrDrop Goods(int id) {
    return {.type = RewardOrDrop::kItem, .id = id};
}

// When no description is found, the name stays empty but the icon is still passed on.
ShowItem Named(RewardOrDrop reward) {
    return {.name = VQUi::DescribeReward(reward).value_or(VQUi::RewardLook{}).name, .icon = reward};
}

// Silver, gold, energy and stamina return marks and no name, since the row layout has ready titles
// for them. The other types return a name and no marks.
ShowItem Describe(const GameReward& reward) {
    const VQData::CDataManager& data = CVQPublic::GetData();
    const int id = reward.reward_id;
    const auto name_of = [](const auto* row) { return row ? row->name : std::string(); };
    switch (reward.type.Get()) {
        case RewardType::kSilver:
            return {.marks = {tag::kSilverTitle, tag::kSilverNote}, .icon = {RewardOrDrop::kSilver}};
        case RewardType::kGold:
            return {.marks = {tag::kGoldTitle}, .icon = {RewardOrDrop::kGold}};
        case RewardType::kEnergy:
            return {.marks = {tag::kEnergyTitle}, .icon = Goods(item_id::kInnerEnergy)};
        case RewardType::kStamina:
            return {.marks = {tag::kStaminaTitle}, .icon = Goods(item_id::kStaminaPurchase)};
        case RewardType::kCard:
            return Named({RewardOrDrop::kCard, id});
        case RewardType::kBook:
            return Named({RewardOrDrop::kBook, id});
        case RewardType::kItem:
            return Named(Goods(id));
        case RewardType::kNewbieGift:
            return {.name = name_of(data.newbie_rewards->GetData(id)), .icon = Goods(kParcelGoods)};
        case RewardType::kBox:
        case RewardType::kTreasureBox:
            // A box borrows the icon of the item with the same id, or the bronze chest's when the
            // item table has no such row.
            return {.name = name_of(data.boxes->GetData(id)),
                    .icon = Goods(data.items->GetData(id) ? id : item_id::kBronzeChest)};
    }
    // Reached by a type that no case names: the row gets the parcel icon, its amount and an empty
    // name.
    return {.icon = Goods(kParcelGoods)};
}

void ShowRow(Node* row, const ShowItem& item, int amount, engine::Handler claim) {
    using namespace tag;
    // Each of the seven marks is set, shown or hidden, so the result doesn't depend on what the
    // row displayed before.
    for (const int mark :
         {kSilverNote, kIncomeNote, kIncomeTitle, kSilverTitle, kGoldTitle, kEnergyTitle, kStaminaTitle})
        Ui::VisableNode(row, mark, std::ranges::count(item.marks, mark) > 0);
    Ui::SetLabelString(row, kName, item.name);
    Ui::SetLabelNumber(row, kAmount, amount);
    VQUi::SetRewardIcon(row, kIcon, item.icon);

    auto* menu = Ui::Child<engine::Menu>(row, kRowMenu);
    if (menu) menu->setTouchPriority(kRowMenuPriority);
    Ui::InitMenuItemEx(menu, kClaim, std::move(claim));
}

void ClaimIncome() {
    CSceneBase::SendData(MSG_GET_PVE_DAILY_REWARD{});
}

void Claim(const GameReward& reward) {
    CSceneBase::SendData(MSG_C2S_GET_REWARD{.reward = reward});
}

}  // namespace

int CSceneDayReward::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    SetBottomTouchEnable(false);
    leaving_ = false;
    // The stored income counts only while the user's flag says it is waiting; otherwise 0 keeps
    // its row out of the table.
    daily_income_ = GetUserInfo().daily_income_waiting ? GetBackGKInfo().GetDailyReward() : 0;
    rewards_.clear();
    for (const auto& [key, reward] : GetBackReward().GetMapData()) Hold(reward);

    root_ = AddLayout("rewardLayer");
    menu_ = Child<engine::Menu>(root_, tag::kMenu);
    if (menu_) menu_->setTouchPriority(kMenuPriority);
    InitMenuItemEx(menu_, tag::kClaimAll, [this] { ClaimAll(); });
    InitMenuItemEx(menu_, tag::kBack, [this] { GoBack(); });

    row_size_ = GetLYOISize("rewardItemLayer");
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    Reload();
    return 1;
}

// The menu's priority also comes before every box's, so it has to step back by itself.
int CSceneDayReward::Update() {
    if (!CSceneMainBase::Update()) return 0;
    if (menu_) menu_->setTouchEnabled(!VQBox::LiesUnderBox(*menu_));
    return 1;
}

void CSceneDayReward::GoBack() {
    // Only the first press gets through. A second one during the wait would queue another change
    // of scene.
    if (std::exchange(leaving_, true)) return;
    root_->runAction(engine::act::sequence({engine::act::wait(kLeavingSeconds), engine::act::call(EnterSceneMain)}));
}

// Replacing in place keeps the row's position, while a new id goes to the end of the list.
void CSceneDayReward::Hold(const GameReward& reward) {
    const auto held =
        std::ranges::find_if(rewards_, [&](const auto& other) { return other.reward_id == reward.reward_id; });
    if (held == rewards_.end()) {
        rewards_.push_back(reward);
    } else {
        *held = reward;
    }
}

void CSceneDayReward::Reload() {
    if (table_) table_->reloadData();
    EnableMenuItem(menu_, tag::kClaimAll, RowCount() > 0);
    VisableNode(root_, tag::kNothingWaits, RowCount() == 0);
}

engine::TableCell* CSceneDayReward::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("rewardItemLayer");
    // Income shifts the rewards down by one: with income and two rewards there are three rows, and
    // row 2 shows rewards_[1]. Without income, row 2 would be past the end and row 1 shows
    // rewards_[1]. This has to agree with RowCount().
    if (IsIncomeWaiting() && index == 0) {
        ShowRow(cell->Root(), {.marks = {tag::kIncomeTitle, tag::kIncomeNote}}, daily_income_, ClaimIncome);
        // Must follow ShowRow(), which fills the same icon slot from the item's default icon.
        SetImageHelper(cell->Root(), tag::kIcon, "data/scene/images/produce/shop0.png");
    } else {
        const GameReward& reward = rewards_[IsIncomeWaiting() ? index - 1 : index];
        // The handler holds its own copy of the reward, because rewards_ can move or lose elements
        // while the button exists.
        ShowRow(cell->Root(), Describe(reward), reward.amount, [reward] { Claim(reward); });
    }
    return cell;
}

// Sends one message for the income, if any, and one for each reward. Nothing is removed here, so a
// claim that fails keeps its row.
void CSceneDayReward::ClaimAll() {
    if (IsIncomeWaiting()) ClaimIncome();
    std::ranges::for_each(rewards_, Claim);
}

// --- Messages ---

int CSceneDayReward::OnGameData(Frame frame) {
    // The base class sees every frame first; for the claim reply, the result of the handler here
    // replaces the base's.
    const int result = CSceneMainBase::OnGameData(frame);
    return frame.Id() == MsgId::kRepGetReward ? frame.PassTo(this, &CSceneDayReward::OnRecvRepGetReward) : result;
}

int CSceneDayReward::OnRecvReward(const MSG_S2C_REWARD& msg) {
    CSceneMainBase::OnRecvReward(msg);
    Hold(msg.reward);
    Reload();
    return 1;
}

int CSceneDayReward::OnRecvRepGetReward(const MSG_S2C_REP_GET_REWARD& msg) {
    if (msg.result != kSuccess) return 1;
    // Matches by reward id, as Hold() does. A failed claim has already returned, with the list
    // untouched.
    std::erase_if(rewards_, [&](const GameReward& held) { return held.reward_id == msg.reward.reward_id; });
    Reload();
    return 1;
}

int CSceneDayReward::OnRecvGetPveDailyRewardR(const MSG_GET_PVE_DAILY_REWARD_R& msg) {
    CSceneMainBase::OnRecvGetPveDailyRewardR(msg);
    if (msg.result != kSuccess) return 1;
    // Zero also takes the income row away, so the rewards move up by one at the reload.
    daily_income_ = 0;
    Reload();
    return 1;
}

}  // namespace VQScene
