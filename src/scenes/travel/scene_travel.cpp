/*
 * Runs the travel board and logs what the moves bring, two gains to a row. The walk handles the
 * messages that concern it and hands the gains back through on_gains; AddToLog appends them and
 * reloads the table. The table then asks for its rows, which are built from log_ each time. The
 * log covers one visit, because Enter clears it.
 */
#include "scenes/travel/scene_travel.h"

#include <ranges>

#include "data/data_manager.h"
#include "data/item_tables.h"
#include "ui/reward_slot.h"
#include "ui/views/page_view.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kBack = 1006;
constexpr int kLog = 600;
constexpr int kHeader = 620;
constexpr int kEmptyLogHint = 410;

constexpr int kEntryExperienceIcon = 200;
constexpr int kEntryText = 400;
constexpr int kEntryIcon = 600;
}  // namespace tag

constexpr std::string_view kEntryLayout = "travelItemLayer";
constexpr size_t kEntriesPerRow = 2;

// A type without a case of its own reaches the last line and is named as stamina, so a new type
// needs a case here. An item that is not in the table gets an empty name.
std::string NameOf(const RewardOrDrop& gain) {
    switch (gain.type) {
        case RewardOrDrop::kSilver:
            return CVQPublic::GetLString(Text::kSilver);
        case RewardOrDrop::kGold:
            return CVQPublic::GetLString(Text::kGold);
        case RewardOrDrop::kPatch:
            return CVQPublic::GetLString(Text::kCardPatch);
        case RewardOrDrop::kAmount:
            return CVQPublic::GetLString(Text::kExperience);
        case RewardOrDrop::kCard:
            return CVQPublic::GetLString(Text::kCard);
        case RewardOrDrop::kBook:
            return CVQPublic::GetLString(Text::kBook);
        case RewardOrDrop::kItem: {
            const VQData::ItemRow* goods = CVQPublic::GetData().items->GetData(gain.id);
            return goods ? goods->name : "";
        }
    }
    return CVQPublic::GetLString(Text::kStamina);
}

}  // namespace

int CSceneTravel::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("travelLayer");
    InitMenuItemEx(Child(root_, {tag::kHeader, tag::kMenu}), tag::kBack, EnterSceneMeridians);

    log_.clear();
    table_ = VQUi::PlaceTable<VQUi::CVQTableViewEx>(root_, tag::kLog, this);
    // Comes last because gains reported by the walk go straight to the log and the table, which
    // must be ready by then.
    walk_.Enter(root_, {.on_gains = [this](const RewardList& gains) { AddToLog(gains); }});
    return 1;
}

int CSceneTravel::Leave() {
    walk_.Leave();
    return CSceneMainBase::Leave();
}

int CSceneTravel::OnGameData(VQMSG::Frame frame) {
    return walk_.Take(frame) ? 1 : CSceneMainBase::OnGameData(frame);
}

void CSceneTravel::AddToLog(const RewardList& gains) {
    log_.insert(log_.end(), gains.begin(), gains.end());
    VisableNode(root_, tag::kEmptyLogHint, log_.empty());
    if (!table_) return;
    table_->reloadData();
    // A negative minimum means that the rows are higher than the view: 400 of rows in a view of
    // 300 give -100. Offset zero then brings the bottom of the content into view. A log that fits
    // is left alone.
    if (table_->minContainerOffset().y < 0) table_->setContentOffset({});
}

engine::Size CSceneTravel::cellSizeForTable(VQUi::CVQTableView& table) {
    return {table.getViewSize().width, GetLYOISize(kEntryLayout).height};
}

size_t CSceneTravel::numberOfCellsInTableView(VQUi::CVQTableView&) {
    // Rounds up, so that an odd gain gets a row to itself: five gains make (5 + 1) / 2 = 3 rows,
    // four make 5 / 2 = 2.
    return (log_.size() + kEntriesPerRow - 1) / kEntriesPerRow;
}

engine::TableCell* CSceneTravel::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    engine::TableCell* cell = table.EmptyCell();
    float x = 0;
    // Row 2 skips four gains and takes up to two. With five gains in the log it gets just the
    // fifth, since both views stop at the end. In a table 600 wide the entries stand at 0 and 300.
    for (const Reward& gain : log_ | std::views::drop(index * kEntriesPerRow) | std::views::take(kEntriesPerRow)) {
        engine::Node* entry = GetLYOINode(kEntryLayout);
        if (!entry) break;
        entry->setPosition({x, 0});
        x += table.getViewSize().width / kEntriesPerRow;
        cell->addChild(entry);
        SetLabelString(entry, tag::kEntryText, GetLString(Text::kNameTimesCount, NameOf(gain), gain.count));
        VisableNode(entry, tag::kEntryExperienceIcon, gain.type == RewardOrDrop::kAmount);
        VQUi::SetRewardIcon(entry, tag::kEntryIcon, gain);
    }
    return cell;
}

}  // namespace VQScene
