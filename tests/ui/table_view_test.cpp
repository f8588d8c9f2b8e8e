/*
 * Runs a table view, its snapping variant and a page view on simulated touches and frames, with
 * the fixture as their data source and delegate. rows_ is the state they share: the table takes
 * its count and cells from it, shortens it through tableCellWillRemoved() and extends it through
 * tableToEnd(). Insertions go the other way, as a test has to change rows_ before it calls
 * insertCellAtIndex(). Callbacks are written to events_ and pages_, which the tests compare and
 * often empty between steps.
 */
#include <numeric>

#include "ui/clean_up.h"
#include "ui/finger_stage.h"
#include "ui/views/page_view.h"

namespace VQUi {
namespace {

using engine::Node;
using engine::Point;
using engine::TableCell;
using testing::ElementsAre;
using testing::IsEmpty;
using EPAGE = CVQPageViewDelegateEx::EPAGE;

// Ten rows, 100 high and each with a button at its right end, in a view of 400 by 500 that stands 200 above the origin.
class TableView : public test::FingerStage,
                  public CVQTableViewDataSource,
                  public CVQTableViewDelegate,
                  public CVQPageViewDelegateEx {
protected:
    static constexpr int kPlaceholder = 600;
    static constexpr Point kMiddle{100, 450};

    template <class Table = CVQTableView>
    Table* Show(size_t rows = 10, CVQScrollViewDirection direction = CVQScrollViewDirection::kVertical) {
        rows_.resize(rows);
        std::iota(rows_.begin(), rows_.end(), 0);
        Node* placeholder = Add();
        placeholder->setTag(kPlaceholder);
        placeholder->setPosition({0, 200});
        placeholder->setContentSize({400, 500});
        auto* table = PlaceTable<Table>(director_.runningScene(), kPlaceholder, this, direction);
        table->reloadData();
        table_ = table;
        return table;
    }

    // The rows in use from the first on, and where on the screen the top of one is.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        // Reads the data value and not the index, so after a change it tells which rows have moved
        // up or down.
        for (const TableCell* cell : table_->cellsInUse()) shown.push_back(cell->userData());
        return shown;
    }
    // The view spans y from 200 to 700, so the row at the very top gives 700. The index must
    // belong to a cell in use.
    float TopOf(int index) const { return table_->cellAtIndex(index)->toWorld({0, 100}).y; }

    size_t numberOfCellsInTableView(CVQTableView&) override { return rows_.size(); }
    engine::Size cellSizeForTable(CVQTableView&) override { return {400, 100}; }
    TableCell* tableCellAtIndex(CVQTableView& table, int index) override {
        TableCell* cell = table.EmptyCell();
        cells_made_.insert(cell);
        // at() throws for an index that the source no longer has, so a table that asks too far
        // fails the test.
        cell->setUserData(rows_.at(index));
        auto* item = engine::make<engine::MenuItem>();
        item->setContentSize({100, 100});
        item->setPosition({350, 50});
        item->setHandler([this, index] { Note("button", index); });
        auto* menu = engine::make<engine::Menu>();
        menu->addChild(item);
        cell->addChild(menu);
        return cell;
    }

    void Note(std::string_view event, int index) { events_.push_back(fmt::format("{} {}", event, index)); }
    void tableCellHighlight(CVQTableView&, TableCell& cell) override { Note("on", cell.index()); }
    void tableCellUnhighlight(CVQTableView&, TableCell& cell) override { Note("off", cell.index()); }
    void tableCellTouched(CVQTableView&, TableCell& cell) override {
        Note("touched", cell.index());
        if (on_touched_) on_touched_();
    }
    // Removal from the data happens here, so tests call removeCellAtIndex() without touching rows_
    // themselves.
    void tableCellWillRemoved(CVQTableView&, TableCell& cell) override { rows_.erase(rows_.begin() + cell.index()); }
    bool tableToEnd(CVQTableView&) override {
        // New rows carry -1 to tell them from the first ones. exchange() has to come after the
        // insertion, which still needs the number; it leaves 0, so a second call adds nothing and
        // returns false.
        rows_.insert(rows_.end(), more_rows_, -1);
        return std::exchange(more_rows_, 0) > 0;
    }
    void OnPage(CVQPageViewEx& view, EPAGE state) override { pages_.emplace_back(view.getCurPageIndex(), state); }

    engine::Weak<CVQTableView> table_;
    std::vector<int> rows_;
    size_t more_rows_ = 0;
    engine::Handler on_touched_;
    std::set<TableCell*> cells_made_;
    std::vector<std::string> events_;
    std::vector<std::pair<int, EPAGE>> pages_;
};

TEST_F(TableView, StartsAtTheTopInEitherFillOrder) {
    Show();
    EXPECT_EQ(table_->getContentOffset(), Point(0, -500));
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(TopOf(0), 700);
    table_->setVerticalFillOrder(CVQTableView::FillOrder::kBottomUp);
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_EQ(TopOf(9), 700);
}

TEST_F(TableView, ALongListMakesNoMoreCellsThanItShows) {
    Show(10'000);
    for (int fling = 0; fling < 5; ++fling) {
        Pull(kMiddle, {0, 150});
        Lift();
        Settle();
    }
    EXPECT_GT(Shown().front(), 100);
    // Five rows of 100 fill the 500 high view; a sixth is needed while the first and the last are
    // both cut.
    EXPECT_LE(cells_made_.size(), 6u);
    EXPECT_EQ(table_->getContainer()->children().size(), Shown().size());
}

TEST_F(TableView, OnlyOneStillFingerTapsARow) {
    Show();
    Press(kMiddle);
    // 6 points are too few to start a drag, so this is still a tap. Row 2 lies between 400 and
    // 500, under the 450 of kMiddle.
    Slide({0, 6});
    Lift();
    EXPECT_THAT(std::exchange(events_, {}), ElementsAre("on 2", "off 2", "touched 2"));

    Press(kMiddle);
    director_.touches().began({1, {100, 650}});
    director_.touches().ended({1, {100, 650}});
    Lift();
    EXPECT_THAT(std::exchange(events_, {}), ElementsAre("on 2", "off 2"));

    Drag(kMiddle, {0, 30});
    EXPECT_THAT(events_, ElementsAre("on 2", "off 2"));
}

TEST_F(TableView, ARowsButtonAnswersNeitherADragNorATapOutsideTheView) {
    Show();
    Drag({350, 450}, {0, 50});
    Settle();
    ASSERT_EQ(TopOf(0), 750);
    // Row 0 now reaches from 650 to 750: 725 is on its button but above the view's edge at 700,
    // while 675 is inside.
    Tap({350, 725});
    EXPECT_THAT(std::exchange(events_, {}), ElementsAre("on 2", "off 2"));
    Tap({350, 675});
    EXPECT_THAT(events_, testing::Contains("button 0"));
}

TEST_F(TableView, NoRowIsTappedInTheRoomThatAShortListLeaves) {
    Show(2);
    Tap({100, 300});
    EXPECT_THAT(events_, IsEmpty());
}

TEST_F(TableView, ATappedRowMayTearTheScreenDown) {
    Show();
    // The table is destroyed during its own callback. The tap is on the button of row 2, whose
    // handler must not run any more.
    on_touched_ = [this] { RemoveAllChildren(director_.runningScene(), false); };
    Tap({350, 450});
    Frames(2);
    EXPECT_THAT(events_, ElementsAre("on 2", "off 2", "touched 2"));
    EXPECT_EQ(table_, nullptr);
}

TEST_F(TableView, BearsADataSourceThatShrinksOrDies) {
    Show();
    // No reload follows, so the table still shows rows that the source has lost.
    rows_.resize(2);
    Tap(kMiddle);
    Drag(kMiddle, {0, 200});
    EXPECT_THAT(Shown(), ElementsAre(1));
    EXPECT_THAT(events_, testing::Not(testing::Contains("touched 2")));

    table_->setDataSource(nullptr);
    Settle();
    table_->reloadData();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(TableView, RowsLoadedAtTheEndLeaveTheVisibleOnesInPlace) {
    Show(6);
    more_rows_ = 4;
    // Six rows start at offset -100, so pulling 130 goes past the end and four more are loaded.
    // The top of row 4 moves from 300 to 430 by the pull alone, though the content grows from 600
    // to 1000.
    Pull(kMiddle, {0, 130});
    EXPECT_EQ(table_->getContentSize().height, 1000);
    EXPECT_EQ(TopOf(4), 430);
    Slide({0, 1});
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5, -1));
}

TEST_F(TableView, RowsSlideIntoTheGapOfARemovedOneAndCannotBeDraggedMeanwhile) {
    Show();
    int done = 0;
    EXPECT_FALSE(table_->removeCellAtIndex(7));
    EXPECT_TRUE(table_->removeCellAtIndex(1, true, 0.5f, [&] { ++done; }));
    EXPECT_THAT(Shown(), ElementsAre(0, 2, 3, 4, 5));
    Frames(15);
    Drag(kMiddle, {0, 50});
    EXPECT_EQ(TopOf(0), 700);
    // 15 frames are half of the 0.5 seconds, so the row is halfway from 500 to 600. The drag just
    // before had no effect, as row 0 is still at 700.
    EXPECT_NEAR(TopOf(1), 550, 4);
    EXPECT_EQ(done, 0);

    Settle();
    EXPECT_EQ(TopOf(1), 600);
    EXPECT_EQ(done, 1);
    Drag(kMiddle, {0, 50});
    EXPECT_EQ(TopOf(0), 750);
}

TEST_F(TableView, RemovingAtTheEndBringsEarlierRowsDownUntilNoneIsLeft) {
    Show(7);
    EXPECT_TRUE(table_->moveCellInView(6));
    EXPECT_FALSE(table_->moveCellInView(2));
    table_->removeCellAtIndex(6, true, 0.1f);
    Settle();
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5));
    // Ends because tableCellWillRemoved() shortens rows_ with each removal.
    while (rows_.size() > 1) {
        ASSERT_TRUE(table_->removeCellAtIndex(static_cast<int>(rows_.size()) - 1));
        Settle();
    }
    EXPECT_EQ(TopOf(0), 700);
    EXPECT_TRUE(table_->removeCellAtIndex(0, true, 0.1f));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(TableView, InsertingKeepsTheTopInPlaceOrScrollsTheNewFirstRowIn) {
    Show(0);
    for (int row = 0; row < 7; ++row) {
        rows_.push_back(row);
        table_->insertCellAtIndex(row);
        ASSERT_EQ(TopOf(0), 700);
    }
    rows_.insert(rows_.begin(), 99);
    table_->insertCellAtIndex(0, true, true, 0.5f);
    // The new row starts above the view, then pushes the old first row from 700 down to 600.
    EXPECT_EQ(TopOf(1), 700);
    Frames(15);
    EXPECT_NEAR(TopOf(1), 650, 4);
    Settle();
    EXPECT_THAT(Shown(), ElementsAre(99, 0, 1, 2, 3));
}

TEST_F(TableView, CleaningEmptiesItsCellsButLeavesItInPlace) {
    Show();
    RemoveAllChildren(table_, true);
    EXPECT_NE(table_->parent(), nullptr);
    ASSERT_EQ(Shown().size(), 5u);
    EXPECT_THAT(table_->cellAtIndex(0)->children(), IsEmpty());
}

TEST_F(TableView, TheSnappingTableRestsOnAWholeRow) {
    Show<CVQTableViewEx>();
    for (const auto& [hidden, first_row] : {std::pair(30, 3), {60, 4}}) {
        table_->setContentOffset({0, -200});
        // At -200 row 3 is on top. Hiding 30 of its 100 springs back to it, hiding 60 goes on to
        // row 4.
        Drag(kMiddle, {0, hidden});
        Settle();
        EXPECT_EQ(Shown().front(), first_row);
        EXPECT_EQ(TopOf(first_row), 700);
    }
}

TEST_F(TableView, ThePageViewTellsWhenAPageChangesAndSettles) {
    auto* view = Show<CVQPageViewEx>(5, CVQScrollViewDirection::kHorizontal);
    view->setPageViewDelegate(this);
    view->moveToPage(5, true);
    view->moveToPage(-1, true);
    // Neither 5 nor -1 is one of the pages 0 to 4, so the view stays on page 0 and reports no
    // change.
    EXPECT_THAT(std::exchange(pages_, {}), ElementsAre(std::pair(0, EPAGE::kSettled)));

    view->moveToPage(2, true);
    Settle();
    EXPECT_EQ(pages_.front(), std::pair(2, EPAGE::kChanging));
    EXPECT_EQ(pages_.back(), std::pair(2, EPAGE::kSettled));
    EXPECT_EQ(std::ranges::count(pages_, EPAGE::kSettled, &std::pair<int, EPAGE>::second), 1);

    // Pages are 400 wide: 150 is less than half, so page 2 stays, and 250 is more, so page 3
    // follows.
    for (const auto& [pull, page] : {std::pair(-150, 2), {-250, 3}}) {
        Drag({300, 450}, {pull, 0});
        Settle();
        EXPECT_EQ(pages_.back(), std::pair(page, EPAGE::kSettled));
        EXPECT_EQ(view->getContentOffset().x, -400 * page);
    }
}

}  // namespace
}  // namespace VQUi
