// The game's list: it asks a data source for its rows, keeps only the visible ones and reuses those that scroll out.
//
//     table_ = VQUi::PlaceTable(root, tag::kList, this);
//     table_->reloadData();
//
//     engine::TableCell* Screen::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
//         VQUi::LayoutCell* cell = table.CellWithLayout("mailItem");
//         SetLabelString(cell->Root(), tag::kTitle, mails_[index].title);
//         return cell;
//     }
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scroll_view.h"
#include "ui/views/scroll_view.h"
#include "ui/views/slots.h"

namespace VQUi {

class CVQTableView;

class CVQTableViewDataSource : public virtual engine::Tracked {
public:
    virtual engine::Size tableCellSizeForIndex(CVQTableView& table, int /*index*/) { return cellSizeForTable(table); }
    virtual engine::Size cellSizeForTable(CVQTableView&) { return {}; }
    // The index is always below the number of cells.
    virtual engine::TableCell* tableCellAtIndex(CVQTableView& table, int index) = 0;
    virtual size_t numberOfCellsInTableView(CVQTableView& table) = 0;
};

class CVQTableViewDelegate : public CVQScrollViewDelegate {
public:
    virtual void tableCellTouched(CVQTableView&, engine::TableCell&) {}
    virtual void tableCellHighlight(CVQTableView&, engine::TableCell&) {}
    virtual void tableCellUnhighlight(CVQTableView&, engine::TableCell&) {}
    virtual void tableCellWillRecycle(CVQTableView&, engine::TableCell&) {}
    // The view has run past the last cell. True says that rows were added.
    virtual bool tableToEnd(CVQTableView&) { return false; }
    virtual bool tableToStart(CVQTableView&) { return false; }
    // During `removeCellAtIndex`: the moment to take the cell's row out of the data.
    virtual void tableCellWillRemoved(CVQTableView&, engine::TableCell&) {}
};

// A cell that holds one layout.
class LayoutCell : public engine::TableCell {
public:
    explicit LayoutCell(std::string_view layout);

    // Null when the layout is missing.
    engine::Node* Root() const { return root_; }
    // False once it has shown another row, whose texts and marks it still carries.
    bool IsNew() const { return is_new_; }

private:
    friend class CVQTableView;

    std::string layout_;
    engine::Weak<engine::Node> root_;
    bool is_new_ = true;
};

class CVQTableView : public CVQScrollView, public CVQScrollViewDelegate {
public:
    enum class FillOrder { kTopDown, kBottomUp };

    // Vertical and bottom-up. It has no cells until `reloadData`.
    static CVQTableView* create(CVQTableViewDataSource* source, engine::Size view_size,
                                engine::Node* container = nullptr) {
        return createAs<CVQTableView>(source, view_size, container);
    }

    void setDataSource(CVQTableViewDataSource* source) { source_ = source; }
    // A plain scroll delegate hears of scrolling only.
    void setDelegate(CVQScrollViewDelegate* delegate);
    // Whether a tap on a row is heard by anyone.
    bool hasCellDelegate() const { return table_delegate_.get() != nullptr; }
    FillOrder getVerticalFillOrder() const { return fill_order_; }
    void setVerticalFillOrder(FillOrder order);

    // Both ask for everything again and scroll back to the top or left; `Clear` also forgets the reusable cells.
    void reloadData();
    void Clear();
    void updateCellAtIndex(int index);
    void updateUsedCell();

    // Null for a row that is not in view.
    engine::TableCell* cellAtIndex(int index) const;
    std::vector<engine::TableCell*> cellsInUse() const;
    engine::TableCell* dequeueCell();
    // A free cell that holds this layout, or else a new one.
    LayoutCell* CellWithLayout(std::string_view layout);
    // A free cell with its children removed, or else a new one.
    engine::TableCell* EmptyCell();

    // Has the delegate drop the row, then closes the gap. False, with nothing done, for a row that is not in view.
    bool removeCellAtIndex(int index, bool animated = false, float seconds = 0, engine::Handler on_done = {});
    // The data source already counts the new row. `scroll` moves to the first row.
    void insertCellAtIndex(int index, bool scroll = false, bool animated = false, float seconds = 0,
                           bool keep_bottom = false);
    void insertCellInTheEnd();
    // False when there is no such row, or it shows in full already.
    bool moveCellInView(int index);

    void scrollViewDidScroll(CVQScrollView&) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    template <class Table>
    static Table* createAs(CVQTableViewDataSource* source, engine::Size view_size, engine::Node* container) {
        auto* table = engine::make<Table>();
        table->initWithDataSource(source, view_size, container);
        return table;
    }

    int sourceCount();
    const Slots& slots() const { return slots_; }
    // How far along the rows the view begins, whatever the direction and fill order; and the offset for such a place.
    float scrolledDistance() const;
    engine::Point offsetAtDistance(float distance) const;

private:
    void initWithDataSource(CVQTableViewDataSource* source, engine::Size view_size, engine::Node* container);
    bool isHorizontal() const { return getDirection() == Direction::kHorizontal; }
    bool isTopDown() const { return !isHorizontal() && fill_order_ == FillOrder::kTopDown; }
    float viewLength() const;
    // The rows that both the data source and the last layout know.
    int rowCount() { return std::min(sourceCount(), slots_.Count()); }
    engine::Point cellPosition(int index) const;
    void updateCellPositions();
    void updateContentSize();
    void layOutAnew();
    void extend();
    void fillVisibleRange();

    void recycle(int index);
    void putOutOfUse(int index);
    void slideIntoGap(int index, float gap, float seconds, engine::Handler on_done);
    void stopSliding();
    engine::TableCell* releaseTouchedCell();

    engine::Weak<CVQTableViewDataSource> source_;
    engine::Weak<CVQScrollViewDelegate> scroll_delegate_;
    engine::Weak<CVQTableViewDelegate> table_delegate_;
    FillOrder fill_order_ = FillOrder::kBottomUp;
    std::optional<Direction> laid_out_direction_;
    Slots slots_;
    std::map<int, engine::Ref<engine::TableCell>> used_cells_;
    std::deque<engine::Ref<engine::TableCell>> free_cells_;
    std::optional<int> touched_index_;
    engine::ActionPtr slide_;  // While rows close a gap, drags are ignored.
};

// Fills the placeholder, the child of `parent` with that tag, with a top-down table. Never null: without the
// placeholder the table stands nowhere and ends with the frame. A source that is a delegate as well becomes the
// table's. The caller loads the rows with `reloadData`.
template <class Table = CVQTableView>
Table* PlaceTable(engine::Node* parent, int placeholder_tag, CVQTableViewDataSource* source,
                  CVQScrollViewDirection direction = CVQScrollViewDirection::kVertical) {
    Table* table = Table::create(source, {});
    table->setDirection(direction);
    table->setVerticalFillOrder(CVQTableView::FillOrder::kTopDown);
    table->setDelegate(dynamic_cast<CVQScrollViewDelegate*>(source));
    table->FillPlaceholder(parent, placeholder_tag);
    return table;
}

}  // namespace VQUi
