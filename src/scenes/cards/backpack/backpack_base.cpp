#include "scenes/cards/backpack/backpack_base.h"

#include "state/sort_filter.h"

namespace VQScene {

namespace {

namespace tag {
constexpr int kFilter = 104;
constexpr int kFilterOrnament = 200;
constexpr int kEmptyHint = 400;
constexpr int kList = 601;
}  // namespace tag

struct Tab {
    int button;
    SceneRoutes::ESTATUS screen;
    void (*enter)();
};

constexpr Tab kTabs[] = {
    {100, SceneRoutes::ES_BACKPACK_ROLE, SceneRoutes::EnterBackpackRole},
    {101, SceneRoutes::ES_BACKPACK_YF, SceneRoutes::EnterBackpackYf},
    {102, SceneRoutes::ES_BACKPACK_WG, SceneRoutes::EnterBackpackWg},
    {103, SceneRoutes::ES_BACKPACK_ITEM, SceneRoutes::EnterBackpackItem},
};

constexpr float kSlideSeconds = 0.1f;

}  // namespace

int CSceneBackpackBase::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("bagsLayer");
    SetTopVisible(false);
    SetOneTouchEnable(ES_BACKPACK_ROLE, false);
    for (const Tab& tab : kTabs) {
        InitButtonEx(root_, tab.button, tab.enter);
        EnableButton(root_, tab.button, tab.screen != GetStatus());
    }
    cell_size_ = GetLYOISize(RowLayout());
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    return 1;
}

int CSceneBackpackBase::Leave() {
    ids_.clear();
    return CSceneMainBase::Leave();
}

void CSceneBackpackBase::InitFilterButton(engine::Handler on_pressed) {
    for (const int part : {tag::kFilter, tag::kFilterOrnament}) VisableNode(root_, part, on_pressed != nullptr);
    InitButtonEx(root_, tag::kFilter, std::move(on_pressed));
}

void CSceneBackpackBase::EnableFilterButton(bool enabled) {
    EnableButton(root_, tag::kFilter, enabled);
}

// --- The list ---

engine::TableCell* CSceneBackpackBase::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(RowLayout());
    cell->setVisible(FillRow(cell->Root(), ids_[index]));
    return cell;
}

void CSceneBackpackBase::SetList(std::vector<int> ids) {
    ids_ = std::move(ids);
    if (table_) table_->reloadData();
    ShowEmptyHint();
}

void CSceneBackpackBase::InsertRow(int id, const VQBack::IdOrder& order) {
    // No binary search: until a filter has been chosen, the list is in another order than the filter's.
    InsertRowAt(std::ranges::find_if(ids_, [&](int listed) { return order(id, listed); }), id);
}

void CSceneBackpackBase::AppendRow(int id) {
    InsertRowAt(ids_.end(), id);
}

void CSceneBackpackBase::InsertRowAt(std::vector<int>::const_iterator place, int id) {
    if (IsListed(id)) return;
    const int index = static_cast<int>(place - ids_.cbegin());
    ids_.insert(place, id);
    if (table_) table_->insertCellAtIndex(index);
    ShowEmptyHint();
}

void CSceneBackpackBase::RemoveRow(int id, bool animated) {
    const int index = static_cast<int>(std::ranges::find(ids_, id) - ids_.begin());
    if (index == std::ssize(ids_) || !table_) return;
    if (!table_->removeCellAtIndex(index, animated, kSlideSeconds)) RemoveRowOutOfView(index);
    ShowEmptyHint();
}

void CSceneBackpackBase::tableCellWillRemoved(VQUi::CVQTableView&, engine::TableCell& cell) {
    ids_.erase(ids_.begin() + cell.index());
}

// The table removes only rows that it shows. Here it is loaded anew, and the same rows are brought back into view.
void CSceneBackpackBase::RemoveRowOutOfView(int index) {
    float scrolled = table_->getContentOffset().y - table_->minContainerOffset().y;
    if (static_cast<float>(index) * cell_size_.height < scrolled) scrolled -= cell_size_.height;
    ids_.erase(ids_.begin() + index);
    table_->reloadData();
    const float top = table_->minContainerOffset().y;
    table_->setContentOffset({0, std::clamp(top + scrolled, top, std::max(top, 0.f))});
}

void CSceneBackpackBase::RefreshRows() {
    if (table_) table_->updateUsedCell();
}

void CSceneBackpackBase::ShowEmptyHint() {
    VisableNode(root_, tag::kEmptyHint, ids_.empty());
}

}  // namespace VQScene
