/*
 * Lists what a gift or package holds, three rewards to a row, with a button to take it.
 * `initLayer` builds the table while there is still nothing to list; `ShowGift` then sets the id
 * and the rewards and reloads, and the table reads them back through the data source methods.
 * `ShowGift` therefore has to follow the creation of the box, and a further call replaces the
 * gift.
 */
#include "scenes/events/gift_detail_box.h"

#include <ranges>

#include "core/text_id.h"
#include "data/activity_tables.h"
#include "data/data_manager.h"
#include "data/shop_tables.h"
#include "scenes/events/reward_display.h"
#include "ui/reward_slot.h"

namespace VQScene {

using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kCancel = 101;
constexpr int kTake = 102;
constexpr int kCannotTakeNote = 103;
constexpr int kCanTakeNote = 104;
constexpr int kMoreRows = 105;
constexpr int kVipNote = 106;
constexpr int kList = 1000;
constexpr int kFirstColumn = 1001;  // in the list's placeholder
constexpr int kFirstSlot = 100;     // in a row
}  // namespace tag

constexpr size_t kColumns = 3;
constexpr size_t kRowsInView = 2;
constexpr VQUi::IconScales kScales{.book = 0.66f};

}  // namespace

bool CSceneGrowUpBagDetail::initLayer() {
    if (!LoadLayout("GrowUpRewardbox")) return false;
    engine::Node* menu = Child(Root(), tag::kMenu);
    InitMenuItemEx(menu, tag::kCancel, [this] { ReportAndClose(BoxCode::kCancel, userData()); });
    // The id is read when the button is tapped, so it is the one that `ShowGift` set last.
    InitMenuItemEx(menu, tag::kTake, [this] { ReportAndClose(BoxCode::kTakePackage, gift_id_); });
    table_ = VQUi::PlaceTable(Root(), tag::kList, this);
    return true;
}

void CSceneGrowUpBagDetail::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
    SetScrollViewTouchPriority(table_);
}

void CSceneGrowUpBagDetail::onExit() {
    CVQBox::onExit();
    Report(BoxCode::kLeftScreen);
}

void CSceneGrowUpBagDetail::ShowGift(int gift_id, bool can_take) {
    const bool is_vip = type_ != kGrowUpGift;
    EnableMenuItem(Child(Root(), tag::kMenu), tag::kTake, can_take);
    // A grow-up gift keeps the button text of the layout.
    if (is_vip) SetButtonStringEx(Child(Root(), tag::kMenu), tag::kTake, GetLString(Text::kBuyOfferTitle));
    VisableNode(Root(), tag::kCannotTakeNote, !is_vip && !can_take);
    VisableNode(Root(), tag::kCanTakeNote, !is_vip && can_take);
    VisableNode(Root(), tag::kVipNote, is_vip);

    gift_id_ = gift_id;
    rewards_ = ContentsOfGift();
    // Plain amounts are not listed. They go before the rows are counted, so the note about more
    // rows and the table agree.
    std::erase_if(rewards_, [](const RewardOrDrop& reward) { return reward.type == RewardOrDrop::kAmount; });
    // Six rewards fill the two rows in view; the seventh brings up the note.
    VisableNode(Root(), tag::kMoreRows, rewards_.size() > kRowsInView * kColumns);
    if (table_) table_->reloadData();
}

RewardList CSceneGrowUpBagDetail::ContentsOfGift() const {
    // Takes a row of either table, as the two differ in type, and turns a missing one into an
    // empty list. Both VIP types read the same table.
    const auto contents = [](const auto* row) { return row ? ListRewards(row->rewards) : RewardList(); };
    return type_ == kGrowUpGift ? contents(GetData().grow_up_rewards->GetData(gift_id_))
                                : contents(GetData().vip_packages->GetData(gift_id_));
}

size_t CSceneGrowUpBagDetail::numberOfCellsInTableView(VQUi::CVQTableView&) {
    // Rounds up: 7 rewards need (7 + 2) / 3 = 3 rows, and none need 0.
    return (rewards_.size() + kColumns - 1) / kColumns;
}

engine::TableCell* CSceneGrowUpBagDetail::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    engine::TableCell* cell = table.EmptyCell();
    int column = 0;
    // Row 2 of 7 rewards skips 6 and takes the one that is left; a short last row needs no special
    // case.
    for (const RewardOrDrop& reward : rewards_ | std::views::drop(index * kColumns) | std::views::take(kColumns)) {
        engine::Node* slot = GetLYOINode("battlePveItemLayer");
        if (!slot) break;
        // Only x comes from the placeholder's column marks, since the cell itself sets the height.
        slot->setPosition({GetNodePosition(Child(Root(), tag::kList), tag::kFirstColumn + column).x, 0});
        cell->addChild(slot, 0, tag::kFirstSlot + column++);
        VQUi::FillRewardSlot(slot, reward, kScales);
    }
    return cell;
}

}  // namespace VQScene
