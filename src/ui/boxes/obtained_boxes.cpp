/*
 * Fills the card reveal, the card list and the grid. The two lists load their layouts through
 * LoadList and serve as data source of the table in it, packing several entries into a row. With
 * reveal on, the card ids wait in a queue: ShowCard opens a reveal box, its kClosed report arrives
 * in OnBoxData, and that adds the card to the list and asks for the next reveal.
 */
#include "ui/boxes/obtained_boxes.h"

#include "engine/layout.h"
#include "ui/nodes/battle_card_node.h"
#include "ui/nodes/main_card_node.h"
#include "ui/reward_slot.h"

namespace VQBox {

using engine::Node;
using engine::Point;
using VQUi::CVQTableView;

namespace {

namespace tag {
constexpr int kRevealedCard = 601;
// In a list box.
constexpr int kMenu = 100;
constexpr int kOk = 1000;
constexpr int kTable = 600;
// Markers whose distances are those of the listed cards.
constexpr int kFirstCardPlace = 601;
constexpr int kSecondCardPlace = 602;
constexpr int kNextRowPlace = 603;
// In a row of the grid, and in its slots.
constexpr int kFirstSlot = 600;
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 305;
constexpr int kName = 400;
constexpr int kIcon = 600;
}  // namespace tag

constexpr int kCardsPerRow = 4;
constexpr float kCardRowMargin = 20;
constexpr int kSlotsPerRow = 3;
constexpr std::string_view kGridRowLayout = "shopShowItemLayer1";

// Rounds up, so a partly filled row counts: nine cards at four to a row give (9 + 3) / 4 = 3 rows,
// and no cards give none.
size_t RowsFor(size_t entries, size_t per_row) {
    return (entries + per_row - 1) / per_row;
}

}  // namespace

// One card

bool CVQBoxGetCardAnim::initLayer() {
    if (!LoadLayout("LodgeLayer2")) return false;
    Root()->timelines()->onCompleted([this] { animation_ended_ = true; });
    // Without an auto-play animation there is no end to wait for, so the reveal counts as played
    // at once. Otherwise a box in show mode would go on ignoring touches.
    animation_ended_ = Root()->timelines()->autoPlayName().empty();

    auto* card = VQScene::CMainCardNode::create();
    card->SetByDataCard(card_id_);
    if (Node* holder = Child(Root(), tag::kRevealedCard)) holder->addChild(card);
    return true;
}

void CVQBoxGetCardAnim::OnTouch(const engine::Touch&) {
    if (animation_ended_ || !show_mode_) ReportAndClose(BoxCode::kClosed, card_id_);
}

// Lists

bool ObtainedListBox::LoadList(std::string_view layout, engine::Handler on_ok) {
    if (!LoadLayout(layout)) return false;
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kOk, std::move(on_ok));
    table_ = VQUi::PlaceTable(Root(), tag::kTable, this);
    table_->reloadData();
    return true;
}

void ObtainedListBox::initPriority() {
    CVQBox::initPriority();
    SetScrollViewTouchPriority(table_);
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
}

// The list of cards

CVQBoxGetCard* CVQBoxGetCard::Create(std::span<const int> card_ids, bool reveal) {
    auto* box = Make<CVQBoxGetCard>();
    if (!box) return nullptr;
    for (int card_id : card_ids) {
        if (!reveal) {
            box->AddCard(card_id);
        } else if (card_id > 0) {
            // Ids of 0 or below are dropped here as AddCard drops them, so no reveal opens for a
            // card that the list would refuse.
            box->unrevealed_.push_back(card_id);
        }
    }
    // Does nothing without reveal, as the queue is then empty.
    box->ShowCard();
    return box;
}

bool CVQBoxGetCard::initLayer() {
    return LoadList("shopBoxLayer1", [this] { ReportAndClose(BoxCode::kClosed); });
}

void CVQBoxGetCard::AddCard(int card_id) {
    if (card_id <= 0) return;
    cards_.push_back(card_id);
    // The row count is taken after the push, so the index is that of the row the new card falls
    // in: the fifth card makes two rows and gives index 1.
    Table().insertCellAtIndex(static_cast<int>(numberOfCellsInTableView(Table())) - 1);
}

void CVQBoxGetCard::ShowCard() {
    // The loop goes on only while a reveal cannot be opened, and such a card joins the list
    // directly. Once one opens, the method returns, and the rest of the queue waits for its
    // report. The id leaves the queue first, so it is not revealed twice.
    while (!unrevealed_.empty()) {
        const int card_id = unrevealed_.front();
        unrevealed_.pop_front();
        if (Open(CVQBoxGetCardAnim::Create(card_id), Root(), this)) return;
        AddCard(card_id);
    }
}

void CVQBoxGetCard::OnBoxData(CVQBox&, BoxCode code, const BoxData& data) {
    if (code != BoxCode::kClosed) return;
    AddCard(data.Int());
    ShowCard();
}

size_t CVQBoxGetCard::numberOfCellsInTableView(CVQTableView&) {
    return RowsFor(cards_.size(), kCardsPerRow);
}

engine::Size CVQBoxGetCard::cellSizeForTable(CVQTableView& table) {
    // The upper marker comes first because y grows upwards: markers at 300 and 180 give a row
    // height of 120.
    const Point row_step = GetNodePosition(Root(), tag::kSecondCardPlace) - GetNodePosition(Root(), tag::kNextRowPlace);
    return {table.getViewSize().width, row_step.y};
}

engine::TableCell* CVQBoxGetCard::tableCellAtIndex(CVQTableView& table, int row) {
    const Point step = GetNodePosition(Root(), tag::kSecondCardPlace) - GetNodePosition(Root(), tag::kFirstCardPlace);
    engine::TableCell* cell = table.EmptyCell();
    // The second condition ends the last row early: with six cards, row 1 gets columns 0 and 1,
    // for entries 4 and 5.
    for (int column = 0; column < kCardsPerRow && row * kCardsPerRow + column < std::ssize(cards_); ++column) {
        auto* card = VQScene::CBattleCardNode::create();
        card->SetByDataCard(cards_[row * kCardsPerRow + column]);
        card->setPosition({kCardRowMargin + step.x * column, 0});
        cell->addChild(card);
    }
    return cell;
}

// The grid of things

bool CVQBoxGetItem::initLayer() {
    // Must be set before LoadList, whose reloadData may already ask for the cell size.
    cell_size_ = GetLYOISize(kGridRowLayout);
    return LoadList("shopBoxLayer", [this] { exit(); });
}

size_t CVQBoxGetItem::numberOfCellsInTableView(CVQTableView&) {
    return RowsFor(ids_.size(), kSlotsPerRow);
}

engine::TableCell* CVQBoxGetItem::tableCellAtIndex(CVQTableView& table, int row) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kGridRowLayout);
    for (int column = 0; column < kSlotsPerRow; ++column) {
        Node* slot = Child(cell->Root(), tag::kFirstSlot + column);
        // Slots without an entry are hidden: with seven ids, row 2 shows entry 6 and hides the
        // slots for 7 and 8. An entry that DescribeReward does not know is hidden as well.
        if (slot) slot->setVisible(FillSlot(slot, row * kSlotsPerRow + column));
    }
    return cell;
}

bool CVQBoxGetItem::FillSlot(Node* slot, size_t entry) const {
    if (entry >= ids_.size()) return false;
    const RewardOrDrop thing{kind_, ids_[entry]};
    const std::optional<VQUi::RewardLook> look = VQUi::DescribeReward(thing);
    if (!look) return false;
    VQUi::SetRewardIcon(slot, tag::kIcon, thing);
    SetColor(slot, tag::kFirstFrame, tag::kLastFrame, look->quality);
    SetLabelString(slot, tag::kName, look->name);
    return true;
}

}  // namespace VQBox
