/*
 * Shows the grow-up gifts and has them claimed. The rows live in the player's gift state, reached
 * through `Gifts()`, and a row index is a position there that may no longer fit once that list is
 * refreshed or loses an entry. Showing the page asks the server for the state, and the answer
 * refreshes the list. A claim goes out by gift id from the detail box, and `OnClaimed` then brings
 * list and table into line.
 */
#include "scenes/events/grow_up_page.h"

#include "data/data_manager.h"
#include "scenes/events/gift_detail_box.h"
#include "scenes/events/scene_activity.h"
#include "state/back_grow_up_reward.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;
using VQData::GrowUpRow;

namespace {

namespace tag {
constexpr int kButtons = 100;
constexpr int kClaimButton = 102;  // among the buttons
constexpr int kIdleButton = 104;
constexpr int kProgress = 303;
constexpr int kCondition = 304;
constexpr int kStatus = 305;
}  // namespace tag

constexpr float kRowRemovalSeconds = 0.1f;

VQBack::CBackGrowUpReward& Gifts() {
    return CVQPublic::GetPlayer().GetBackGrowUpReward();
}

const GrowUpRow* GiftAt(int index) {
    return CVQPublic::GetData().grow_up_rewards->GetData(Gifts().GetBoxIdByIndex(index));
}

bool IsClaimable(int index) {
    // Relies on the claimable gifts standing first in the list: with three of them, rows 0 to 2
    // can be claimed and row 3 cannot.
    return index < Gifts().GetCanGetRewardCount();
}

std::string ConditionOf(const GrowUpRow& gift) {
    constexpr std::pair<GrowUpRow::Condition, Text> kTexts[] = {
        {GrowUpRow::kPlayerLevel, Text::kGrowUpLevel},         {GrowUpRow::kStagesPassed, Text::kGrowUpStagesPassed},
        {GrowUpRow::kStagesBroken, Text::kGrowUpStagesBroken}, {GrowUpRow::kMeridianLevel, Text::kGrowUpMeridians},
        {GrowUpRow::kChessProgress, Text::kGrowUpChess},       {GrowUpRow::kCardsCollected, Text::kGrowUpCards},
        {GrowUpRow::kBooksCollected, Text::kGrowUpBooks},      {GrowUpRow::kRecruitments, Text::kGrowUpRecruits},
        {GrowUpRow::kArenaWins, Text::kGrowUpArenaWins},       {GrowUpRow::kBestArenaRank, Text::kGrowUpArenaRank},
    };
    for (const auto& [condition, text] : kTexts) {
        if (condition == gift.condition) return CVQPublic::GetLString(text, gift.target);
    }
    // A condition outside the table above may still stand for cards at a level, which is worked
    // out from its value. If that gives no level either, the text stays empty.
    const int level = GrowUpRow::CardLevelOf(gift.condition);
    return level > 0 ? CVQPublic::GetLString(Text::kGrowUpCardsAtLevel, level, gift.target) : "";
}

std::string StatusOf(const GrowUpRow& gift, bool claimable) {
    // The same word serves all three states: alone when the gift can be claimed, otherwise behind
    // a prefix for taken or not yet.
    std::string claim = CVQPublic::GetLString(Text::kGiftClaim);
    if (claimable) return claim;
    return CVQPublic::GetLString(Gifts().IsHadGetReward(gift.id) ? Text::kGiftTakenPrefix : Text::kGiftNotYetPrefix) +
           claim;
}

}  // namespace

CSceneGrowBagList::CSceneGrowBagList(CSceneActivity& hub) : GiftListPage(hub, Poster::kGrowUp) {
    Gifts().GetJHBrokenAmountAndPassAmount();
}

void CSceneGrowBagList::OnShown() {
    // The rows known so far are shown at once; the reply to the request below draws them again.
    SetShowRewardTable(true);
    Gifts().SendGetGrowUpInfo();
}

void CSceneGrowBagList::SetShowRewardTable(bool shown) {
    // The flag comes first because the reload asks for the number of rows, which depends on it.
    shows_rewards_ = shown;
    ReloadRows();
}

void CSceneGrowBagList::RefreshTableView() {
    // The data is refreshed even while the rows are hidden, and before the reload, which reads it.
    Gifts().RefreshData();
    if (shows_rewards_) ReloadRows();
}

size_t CSceneGrowBagList::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return shows_rewards_ ? Gifts().GetDataSize() : 0;
}

engine::TableCell* CSceneGrowBagList::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("growUpGiftTableItem");
    const GrowUpRow* gift = GiftAt(index);
    // Without a row in the data table, the cell is returned with nothing filled in, as the table
    // still needs one for this index.
    if (!gift) return cell;

    engine::Node* root = cell->Root();
    SetLabelString(root, tag::kCondition, ConditionOf(*gift));
    SetLabelStringEx(root, tag::kProgress, "%d/%d", Gifts().GetProgress(*gift), gift->target);
    SetLabelString(root, tag::kStatus, StatusOf(*gift, IsClaimable(index)));
    VisableNode(Child(root, tag::kButtons), tag::kClaimButton, IsClaimable(index));
    VisableNode(root, tag::kIdleButton, !IsClaimable(index));
    return cell;
}

void CSceneGrowBagList::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    OnShowGiftDetail(cell.index());
}

void CSceneGrowBagList::OnShowGiftDetail(int index) {
    auto* box = VQBox::Open(CSceneGrowUpBagDetail::Create(CSceneGrowUpBagDetail::kGrowUpGift), Hub().BoxLayer(), this);
    // Id and claimability are taken at the moment of the tap; the box keeps no row index.
    if (box) box->ShowGift(Gifts().GetBoxIdByIndex(index), IsClaimable(index));
}

void CSceneGrowBagList::OnGetGiftMenu(int index) {
    if (const GrowUpRow* gift = GiftAt(index)) Gifts().SendGetGrowUpReward(gift->id);
}

void CSceneGrowBagList::OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) {
    // The box sends back a gift id, so the claim still names the right gift if the rows have moved
    // while it was open.
    if (code == VQBox::BoxCode::kTakePackage) Gifts().SendGetGrowUpReward(data.Int());
}

bool CSceneGrowBagList::GetGameData(Frame frame) {
    if (const auto state = frame.As<MSG_S2C_REP_GET_GROW_UP_REWARD_INFO>()) {
        Gifts().OnRecevGetGrowUpAllReward(*state);
        RefreshTableView();
    } else if (const auto reply = frame.As<MSG_S2C_REP_GET_GROW_UP_REWARD>()) {
        OnClaimed(*reply);
    } else {
        return false;
    }
    // Both grow-up messages stop here and go no further.
    return true;
}

void CSceneGrowBagList::OnClaimed(const MSG_S2C_REP_GET_GROW_UP_REWARD& msg) {
    // Besides refusals, this drops a repeated reply, which would otherwise be entered twice.
    if (msg.result != kSuccess || Gifts().IsHadGetReward(msg.reward_id)) return;
    Gifts().OnRecevGetGrowUpReward(msg);
    const int index = Gifts().GetIndexByBoxId(msg.reward_id);
    // The gift has no row in the list, so there is nothing to redraw.
    if (index < 0) return;

    if (IsClaimable(index)) {
        // The list is refreshed before the redraw, since the rows in view are filled from it. The
        // scroll position is kept.
        Gifts().RefreshData();
        RedrawRows();
    } else if (!Table() || !Table()->removeCellAtIndex(index, true, kRowRemovalSeconds)) {
        // The server has granted what seemed out of reach. Such a row just goes: with a slide, if it is in view.
        Gifts().RemoveAt(index);
        // The entry is removed before the reload, so that the rows are counted without it.
        ReloadRows();
    }
}

void CSceneGrowBagList::tableCellWillRemoved(VQUi::CVQTableView&, engine::TableCell& cell) {
    // When the table takes out a row itself, the gift leaves the list here. `OnClaimed` therefore
    // removes it only when the table did not; doing both would drop a second gift.
    Gifts().RemoveAt(cell.index());
}

}  // namespace VQScene
