/*
 * Shows a long row or column of cells while holding only those in view. A scroll reaches
 * scrollViewDidScroll, whose fillVisibleRange recycles cells that have left the view and asks the
 * data source for those coming in. Cells pass between used_cells_, keyed by row, and the queue
 * free_cells_, from which the source can take them again. slots_ holds the rows as distances from
 * the first one, and scrolledDistance and offsetAtDistance translate between these and container
 * offsets. The slots copy the source's sizes, so a change in the source needs a new layout.
 */
#include "ui/views/table_view.h"

#include <algorithm>
#include <ranges>

#include "ui/clean_up.h"
#include "ui/ui_helper.h"

namespace VQUi {

using engine::Point;
using engine::Size;
using engine::TableCell;
using engine::Touch;
namespace act = engine::act;

namespace {

// Bounds the queue of a data source that never takes a cell from it.
constexpr size_t kMostFreeCells = 64;

}  // namespace

LayoutCell::LayoutCell(std::string_view layout) : layout_(layout), root_(CUiHelper::GetLYOINode(layout)) {
    if (!root_) return;
    addChild(root_);
    setContentSize(root_->contentSize());
}

void CVQTableView::initWithDataSource(CVQTableViewDataSource* source, Size view_size, engine::Node* container) {
    initWithViewSize(view_size, container);
    setDirection(Direction::kVertical);
    source_ = source;
    updateCellPositions();
    updateContentSize();
    // Comes last, so that the offset set while laying out is not reported and asks for no cells
    // yet.
    CVQScrollView::setDelegate(this);
}

void CVQTableView::setDelegate(CVQScrollViewDelegate* delegate) {
    scroll_delegate_ = delegate;
    table_delegate_ = dynamic_cast<CVQTableViewDelegate*>(delegate);
}

void CVQTableView::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(fill_order_, order) != order && !used_cells_.empty()) reloadData();
}

// Geometry

int CVQTableView::sourceCount() {
    return source_ ? static_cast<int>(source_->numberOfCellsInTableView(*this)) : 0;
}

float CVQTableView::viewLength() const {
    return (isHorizontal() ? getViewSize().width : getViewSize().height) / getZoomScale();
}

float CVQTableView::scrolledDistance() const {
    const Point offset = getContentOffset();
    if (isHorizontal()) return -offset.x / getZoomScale();
    // From the top, a view of 200 on a column of 500 has its minimum offset at -300, so offset
    // -300 is distance 0 and offset 0 is distance 300. From the bottom the distance is just the
    // negated offset.
    return (isTopDown() ? offset.y - minContainerOffset().y : -offset.y) / getZoomScale();
}

Point CVQTableView::offsetAtDistance(float distance) const {
    const Point offset = getContentOffset();
    distance *= getZoomScale();
    if (isHorizontal()) return {-distance, offset.y};
    return {offset.x, isTopDown() ? minContainerOffset().y + distance : -distance};
}

Point CVQTableView::cellPosition(int index) const {
    if (isHorizontal()) return {slots_.Start(index), 0};
    // Cells are placed by their bottom-left corner. Rows of 100 and 50 from the top lie at 50 and
    // 0, since a row's lower edge is the start of the next.
    return {0, isTopDown() ? slots_.Total() - slots_.Start(index + 1) : slots_.Start(index)};
}

void CVQTableView::updateCellPositions() {
    slots_.Clear();
    for (int index = 0, count = sourceCount(); index < count; ++index) {
        const Size size = source_->tableCellSizeForIndex(*this, index);
        slots_.Append(isHorizontal() ? size.width : size.height);
    }
}

void CVQTableView::updateContentSize() {
    const Size view = getViewSize();
    const Size content = isHorizontal() ? Size{slots_.Total(), view.height} : Size{view.width, slots_.Total()};
    setContentSize(slots_.Count() > 0 ? content : Size{});
    // True for a new direction, and after reloadData, whose reset leaves no direction to match.
    // The offset goes to the left or top end, and its report as a scroll fills the cells.
    if (std::exchange(laid_out_direction_, getDirection()) != getDirection()) {
        setContentOffset(isHorizontal() ? Point{} : Point{0, minContainerOffset().y});
    }
}

// Cells

void CVQTableView::reloadData() {
    while (!used_cells_.empty()) recycle(used_cells_.begin()->first);
    laid_out_direction_.reset();
    layOutAnew();
}

void CVQTableView::Clear() {
    while (!used_cells_.empty()) recycle(used_cells_.begin()->first);
    free_cells_.clear();
    reloadData();
}

// Leaves the table without cells, unless the direction is new.
void CVQTableView::layOutAnew() {
    stopSliding();
    touched_index_.reset();
    while (!used_cells_.empty()) putOutOfUse(used_cells_.begin()->first);
    updateCellPositions();
    updateContentSize();
}

void CVQTableView::scrollViewDidScroll(CVQScrollView&) {
    if (rowCount() == 0) return;
    if (scroll_delegate_) scroll_delegate_->scrollViewDidScroll(*this);
    const bool past_end = scrolledDistance() + viewLength() > slots_.Total();
    if (past_end && table_delegate_ && table_delegate_->tableToEnd(*this)) return extend();
    fillVisibleRange();
}

// Takes in rows added at the end, while those on screen stay where they are.
void CVQTableView::extend() {
    const float scrolled = scrolledDistance();
    updateCellPositions();
    updateContentSize();
    // Set directly, because setContentOffset would stop the fling or glide under way and report a
    // scroll again. From the top, growth from 500 to 800 moves distance 300 in a view of 200 from
    // offset 0 to -300.
    getContainer()->setPosition(offsetAtDistance(scrolled));
    for (const auto& [index, cell] : used_cells_) cell->setPosition(cellPosition(index));
}

void CVQTableView::fillVisibleRange() {
    const int final_row = rowCount() - 1;
    const float start = scrolledDistance();
    const float end = start + viewLength();
    const int first = std::max(0, std::min(slots_.At(start).value_or(final_row), final_row));
    int last = std::min(slots_.At(end).value_or(final_row), final_row);
    // A row that starts exactly at the view's end isn't visible. With rows of 100, a view of 200
    // and distance 100, the end at 300 finds row 3, and the last row becomes 2.
    if (last > first && slots_.Start(last) == end) --last;

    while (!used_cells_.empty() && used_cells_.begin()->first < first) recycle(used_cells_.begin()->first);
    while (!used_cells_.empty() && used_cells_.rbegin()->first > last) recycle(used_cells_.rbegin()->first);
    for (int index = first; index <= last; ++index) {
        if (!used_cells_.contains(index)) updateCellAtIndex(index);
    }
}

void CVQTableView::updateCellAtIndex(int index) {
    if (index < 0 || index >= rowCount()) return;
    // Recycled first, so that the source can find this very cell in the queue.
    recycle(index);
    TableCell* cell = source_->tableCellAtIndex(*this, index);
    if (!cell) return;

    putOutOfUse(index);  // In case the data source has filled the table meanwhile.
    used_cells_[index] = cell;
    // The source may hand over a cell without taking it from the queue, and it must not be in use
    // and free at once.
    std::erase(free_cells_, cell);
    cell->setIndex(index);
    cell->setPosition(cellPosition(index));
    if (cell->parent() != getContainer()) addChild(cell);
}

void CVQTableView::updateUsedCell() {
    const auto used = std::views::keys(used_cells_);
    // Loops over a copy of the keys, because updateCellAtIndex takes entries out of the map and
    // puts them back.
    for (int index : std::vector(used.begin(), used.end())) updateCellAtIndex(index);
}

TableCell* CVQTableView::cellAtIndex(int index) const {
    const auto found = used_cells_.find(index);
    return found == used_cells_.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> CVQTableView::cellsInUse() const {
    const auto used = std::views::values(used_cells_);
    return {used.begin(), used.end()};
}

void CVQTableView::recycle(int index) {
    TableCell* cell = cellAtIndex(index);
    // Told before putOutOfUse resets and detaches the cell. A layout through layOutAnew skips this
    // call.
    if (cell && table_delegate_) table_delegate_->tableCellWillRecycle(*this, *cell);
    putOutOfUse(index);
}

void CVQTableView::putOutOfUse(int index) {
    const auto entry = used_cells_.extract(index);
    if (!entry) return;
    entry.mapped()->reset();
    entry.mapped()->removeFromParent();
    if (free_cells_.size() < kMostFreeCells) free_cells_.push_back(entry.mapped());
}

TableCell* CVQTableView::dequeueCell() {
    if (free_cells_.empty()) return nullptr;
    TableCell* cell = free_cells_.front();
    engine::keepForFrame(cell);
    free_cells_.pop_front();
    return cell;
}

LayoutCell* CVQTableView::CellWithLayout(std::string_view layout) {
    for (TableCell* free : free_cells_) {
        auto* cell = dynamic_cast<LayoutCell*>(free);
        if (!cell || cell->layout_ != layout || !cell->root_ || cell->root_->parent() != cell) continue;
        engine::keepForFrame(cell);
        std::erase(free_cells_, free);
        cell->is_new_ = false;
        return cell;
    }
    return engine::make<LayoutCell>(layout);
}

TableCell* CVQTableView::EmptyCell() {
    TableCell* cell = dequeueCell();
    CleanCell(cell);
    return cell ? cell : engine::make<TableCell>();
}

// Removing and inserting rows

bool CVQTableView::removeCellAtIndex(int index, bool animated, float seconds, engine::Handler on_done) {
    TableCell* cell = cellAtIndex(index);
    if (!cell || index >= sourceCount()) return false;

    // Both are measured now, as the new layout loses them. That layout counts the source again, so
    // the row must be gone from there by the end of tableCellWillRemoved.
    const float scrolled = scrolledDistance();
    const float gap = slots_.Length(index);
    if (table_delegate_) table_delegate_->tableCellWillRemoved(*this, *cell);
    layOutAnew();

    // Where too few rows follow to close the gap, the rows before it come down instead.
    const float spare = slots_.Total() - viewLength();
    // A short column that fills from the bottom rests at the view's top edge, where its distance
    // is negative, so spare is not raised to 0 there.
    const float furthest = isHorizontal() || isTopDown() ? std::max(spare, 0.f) : spare;
    // With rows of 100 and a view of 200, three rows left give a furthest distance of 100. At 50
    // the gap closes in place; at 200 the table glides back to 100.
    const bool gap_closes_in_place = scrolled <= furthest;
    // Also refills the table, which layOutAnew left without cells.
    setContentOffset(offsetAtDistance(scrolled));
    if (!gap_closes_in_place) setContentOffset(offsetAtDistance(furthest), true);

    if (animated && gap_closes_in_place) {
        slideIntoGap(index, gap, seconds, std::move(on_done));
    } else if (on_done) {
        on_done();
    }
    return true;
}

void CVQTableView::slideIntoGap(int index, float gap, float seconds, engine::Handler on_done) {
    const Point former_place = isHorizontal() ? Point{gap, 0} : Point{0, isTopDown() ? -gap : gap};
    for (const auto& [row, cell] : used_cells_) {
        if (row < index) continue;
        cell->setPosition(cellPosition(row) + former_place);
        cell->runAction(act::moveTo(seconds, cellPosition(row)));
    }
    // slide_ is cleared before on_done runs, so that a removal started there keeps its own slide.
    // While it is set, touchMoved ignores the finger.
    slide_ =
        act::sequence({act::wait(seconds), act::call([this] { slide_ = nullptr; }), act::call(std::move(on_done))});
    runAction(slide_);
}

void CVQTableView::stopSliding() {
    if (slide_) stopAction(std::exchange(slide_, nullptr));
}

void CVQTableView::insertCellAtIndex(int index, bool scroll, bool animated, float seconds, bool keep_bottom) {
    // The source must hold the new row already.
    if (index < 0 || index >= sourceCount()) return;
    const float old_height = getContentSize().height;
    layOutAnew();
    fillVisibleRange();

    const auto move_to = [&](float y) {
        const Point offset{getContentOffset().x, y};
        animated ? setContentOffsetInDuration(offset, seconds) : setContentOffset(offset);
    };
    const float y = getContentOffset().y;
    const float top = minContainerOffset().y;
    if (isHorizontal()) {
        if (scroll) setContentOffsetInDuration({}, seconds);
    } else if (scroll) {
        isTopDown() ? move_to(top) : setContentOffset({}, true);
    } else if (isTopDown() || old_height < getViewSize().height) {
        // The content grows upwards, so the offset makes up for that to keep the top in place.
        const float growth = getContentSize().height - old_height;
        // From the top, growth from 500 to 600 in a view of 200 turns offset -300 into -400, still
        // the top. An animated keep_bottom instead glides a view's height towards the top, or to
        // the top if that is nearer.
        move_to(animated && keep_bottom ? top + std::max(y - top - getViewSize().height, 0.f) : y - growth);
    }
}

void CVQTableView::insertCellInTheEnd() {
    insertCellAtIndex(sourceCount() - 1, true);
}

bool CVQTableView::moveCellInView(int index) {
    if (index < 0 || index >= rowCount()) return false;
    const float scrolled = scrolledDistance();
    // The shortest move that shows the row: in a view of 200 at distance 0, a row from 300 to 400
    // needs 200. A row longer than the view shows its start.
    const float target = std::min(std::max(scrolled, slots_.Start(index + 1) - viewLength()), slots_.Start(index));
    if (target == scrolled) return false;
    setContentOffset(offsetAtDistance(target));
    return true;
}

// Touches

bool CVQTableView::touchBegan(const Touch& touch) {
    if (!CVQScrollView::touchBegan(touch)) return false;
    if (touchCount() > 1) {
        releaseTouchedCell();
        return true;
    }
    const Point point = getContainer()->toLocal(touch.location);
    const float distance = isHorizontal() ? point.x : isTopDown() ? slots_.Total() - point.y : point.y;
    // At gives the first row for a distance before the run, so a touch there is ruled out here.
    touched_index_ = distance >= 0 ? slots_.At(distance) : std::nullopt;
    TableCell* cell = cellAtIndex(touched_index_.value_or(TableCell::kNoIndex));
    if (cell && table_delegate_) table_delegate_->tableCellHighlight(*this, *cell);
    return true;
}

void CVQTableView::touchMoved(const Touch& touch) {
    if (slide_) return;
    CVQScrollView::touchMoved(touch);
    if (isTouchMoved()) releaseTouchedCell();
}

void CVQTableView::touchEnded(const Touch& touch) {
    TableCell* cell = releaseTouchedCell();
    // The unhighlight call may have changed the table, so the cell's index is checked after it.
    if (cell && table_delegate_ && IsInValidRect(touch) && cell->index() != TableCell::kNoIndex &&
        cell->index() < sourceCount()) {
        table_delegate_->tableCellTouched(*this, *cell);
    }
    CVQScrollView::touchEnded(touch);
}

void CVQTableView::touchCancelled(const Touch& touch) {
    CVQScrollView::touchCancelled(touch);
    releaseTouchedCell();
}

// Unhighlights and forgets the cell under the finger, and returns it.
TableCell* CVQTableView::releaseTouchedCell() {
    TableCell* cell = cellAtIndex(std::exchange(touched_index_, std::nullopt).value_or(TableCell::kNoIndex));
    if (cell && table_delegate_) table_delegate_->tableCellUnhighlight(*this, *cell);
    return cell;
}

}  // namespace VQUi
