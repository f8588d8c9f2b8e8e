/*
 * Runs a list of ids from which the player chooses by tapping. A derived box calls InitList to
 * load the layout, then SetRows, which reloads the table; the table asks for cells, and each is
 * filled by the derived FillRow and marked from the selection. SelCard changes that selection
 * under the limits that AllowsSeveral and HasRoom set. OK reports the chosen ids, while back and
 * auto report without any, and the pickers work from the rows alone.
 */
#include "ui/boxes/selection_box.h"

#include <algorithm>

namespace VQBox {

using engine::Node;

namespace {

namespace tag {
constexpr int kButtons = 101;
constexpr int kEmptyNote = 400;
constexpr int kHeader = 600;
constexpr int kList = 601;
// In the header.
constexpr int kHeaderMenu = 100;
constexpr int kBack = 1000;
// Among the buttons, and the ornaments under them in the root.
constexpr int kAuto = 1000;
constexpr int kOk = 1001;
constexpr int kFilter = 1002;
// First of three consecutive tags, 3001 to 3003, which are moved in the same way as the buttons
// 1000 to 1002 above them.
constexpr int kAutoOrnament = 3001;
// In a row.
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
constexpr int kSeveralFrame = 210;
constexpr int kSeveralMark = 211;
constexpr int kSingleFrame = 212;
constexpr int kSingleMark = 213;
constexpr int kFirstQuality = 300;
constexpr int kLastQuality = 305;
constexpr int kName = 400;
}  // namespace tag

// Of three children side by side from `first_tag` on, hides the first and centres the other two, `gap` further apart.
void CloseRanks(Node* parent, int first_tag, float gap) {
    using VQUi::CUiHelper;
    // All three positions are read before anything moves. With children at 0, 100 and 200 and a
    // gap of 20, the second goes to 40 and the third to 160: their middle is still 100, and they
    // stand 120 apart instead of 100.
    const engine::Point left = CUiHelper::GetNodePosition(parent, first_tag);
    const engine::Point middle = CUiHelper::GetNodePosition(parent, first_tag + 1);
    const engine::Point right = CUiHelper::GetNodePosition(parent, first_tag + 2);
    CUiHelper::VisableNode(parent, first_tag, false);
    CUiHelper::SetNodePosition(parent, first_tag + 1, {(left.x + middle.x - gap) / 2, middle.y});
    CUiHelper::SetNodePosition(parent, first_tag + 2, {(middle.x + right.x + gap) / 2, right.y});
}

bool Holds(const SelectionBox::Ids& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

bool SelectionBox::InitList(std::string_view layout, std::string_view row_layout) {
    if (!LoadLayout(layout)) return false;
    Node* buttons = Child(Root(), tag::kButtons);
    InitMenuItemEx(Child(Root(), {tag::kHeader, tag::kHeaderMenu}), tag::kBack, [this] { OnMenuItemBackCallback(); });
    InitMenuItemEx(buttons, tag::kAuto, [this] { OnMenuItemAutoCallback(); });
    InitMenuItemEx(buttons, tag::kOk, [this] { OnMenuItemOkCallback(); });
    InitMenuItemEx(buttons, tag::kFilter, [this] { OnMenuItemSelectCallback(); });
    if (!show_auto_) HideAutoButton();

    row_layout_ = row_layout;
    cell_size_ = GetLYOISize(row_layout);
    table_ = VQUi::PlaceTable(Root(), tag::kList, this);
    return true;
}

void SelectionBox::HideAutoButton() {
    const Node* ok = Child(Root(), {tag::kButtons, tag::kOk});
    if (!ok) return;
    const float gap = ok->contentSize().width / 2;
    CloseRanks(ok->parent(), tag::kAuto, gap);
    CloseRanks(Root(), tag::kAutoOrnament, gap);
}

void SelectionBox::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kHeader, tag::kHeaderMenu}));
    SetMenuTouchPriority(Child(Root(), tag::kButtons));
    SetScrollViewTouchPriority(table_);
    if (table_) table_->updateUsedCell();  // Rows that were made earlier could not know the priority.
}

void SelectionBox::SetRows(Ids ids) {
    // The selection is left alone, so a chosen id that a filter hides stays chosen, takes up room
    // and is still reported on OK.
    rows_ = std::move(ids);
    VisableNode(Root(), tag::kEmptyNote, rows_.empty());
    if (table_) table_->reloadData();
}

int SelectionBox::GetCellIndexId(int row) const {
    return row >= 0 && row < std::ssize(rows_) ? rows_[row] : 0;
}

void SelectionBox::SelCard(int row) {
    const int id = GetCellIndexId(row);
    if (id == 0) return;
    // Erasing doubles as the test for a row that is already chosen. With a max number of 1 and 7
    // chosen, tapping 9 clears 7 and then finds room; where several are allowed and no room is
    // left, the tap changes nothing.
    if (selection_.erase(id) == 0) {
        if (!AllowsSeveral()) selection_.clear();
        if (HasRoom()) selection_.insert(id);
    }
    if (!table_) return;
    // All cells in use are marked anew, since choosing one row may have let another go.
    for (engine::TableCell* cell : table_->cellsInUse()) {
        ShowMark(static_cast<VQUi::LayoutCell*>(cell)->Root(), GetCellIndexId(cell->index()));
    }
}

void SelectionBox::GiveUp(BoxCode code) {
    // Drops the player's own choice but keeps the rows, so that on kAutoSelect the delegate can
    // still call the pickers.
    selection_.clear();
    ReportAndClose(code);
}

int SelectionBox::OneChosen(BoxCode code, const BoxData& data) const {
    // An automatic report carries no ids, so the first pick is fetched here, through the derived
    // SelCards where there is one.
    const Ids chosen = code == BoxCode::kAutoSelect ? SelCards(1) : Ids(data.Ids().begin(), data.Ids().end());
    return chosen.empty() ? 0 : chosen.front();
}

SelectionBox::Ids SelectionBox::SelCards(int count, Ids picked) const {
    // Looks at the first count rows, and one already picked uses up its turn: with rows 5, 6, 7, a
    // count of 2 and 5 picked, the result is 5, 6, where Pick would go on to 7.
    for (int row = 0; row < count && row < std::ssize(rows_); ++row) {
        if (!Holds(picked, rows_[row])) picked.push_back(rows_[row]);
    }
    return picked;
}

SelectionBox::Ids SelectionBox::Pick(int count, Ids picked, const std::function<bool(int id)>& wanted) const {
    for (const int id : rows_) {
        if (count <= 0) break;
        if (!wanted(id) || Holds(picked, id)) continue;
        picked.push_back(id);
        --count;
    }
    return picked;
}

engine::TableCell* SelectionBox::tableCellAtIndex(VQUi::CVQTableView& table, int row) {
    VQUi::LayoutCell* cell = table.CellWithLayout(row_layout_);
    FillRow(*cell, rows_[row]);
    ShowMark(cell->Root(), rows_[row]);
    return cell;
}

void SelectionBox::ShowFace(Node* row, const Face& face) {
    SetLabelString(row, tag::kName, face.name);
    SetStar(row, tag::kFirstStar, tag::kLastStar, face.star);
    SetColor(row, tag::kFirstQuality, tag::kLastQuality, face.star);
}

void SelectionBox::ShowMark(Node* row, int id) const {
    const bool several = AllowsSeveral();
    const bool chosen = selection_.contains(id);
    VisableNode(row, tag::kSeveralFrame, several);
    VisableNode(row, tag::kSeveralMark, several && chosen);
    VisableNode(row, tag::kSingleFrame, !several);
    VisableNode(row, tag::kSingleMark, !several && chosen);
}

}  // namespace VQBox
