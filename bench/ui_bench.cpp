/*
 * Checks that the cost of scrolling a table does not grow with its length, by timing the same
 * sweeps over 10,000 rows and over 20. Rows supplies the cells, the table asks it for those it
 * needs, and each frame moves the offset, steps the director and builds the draw list without
 * drawing it.
 */
#include <fmt/format.h>

#include "engine/director.h"
#include "engine/label.h"
#include "figure.h"
#include "lib/files.h"
#include "temp_folder.h"
#include "ui/views/table_view.h"

namespace {

using engine::Point;

constexpr engine::Size kViewSize{600, 700};
constexpr engine::Size kRowSize{600, 100};
// A sweep covers 50 * 24 = 1,200 points, or twelve rows. With the seven rows that the view shows,
// that makes nineteen.
constexpr int kFramesPerSweep = 50;
constexpr float kPointsPerFrame = 24;  // A sweep stays within twenty rows.
constexpr int kSweeps = 200;

class Rows : public VQUi::CVQTableViewDataSource {
public:
    explicit Rows(size_t count) : count_(count) {}

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return count_; }
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return kRowSize; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override {
        engine::TableCell* cell = table.EmptyCell();
        cell->addChild(engine::make<engine::Label>(fmt::format("第 {:05} 行", index)));
        return cell;
    }

private:
    size_t count_;
};

// Sweeps back and forth through the middle of a table, and works out what each frame would draw.
double ScrollingMilliseconds(size_t row_count) {
    test::TempFolder home;
    engine::Director director({.package_folder = VQLib::ContentFolder() / "package", .writable_folder = home.Path()});
    director.runScene(engine::make<engine::Scene>());
    Rows rows(row_count);
    auto* table = VQUi::CVQTableView::create(&rows, kViewSize);
    table->setVerticalFillOrder(VQUi::CVQTableView::FillOrder::kTopDown);
    table->reloadData();
    director.runningScene()->addChild(table);
    // Centres the sweep in the scrolling range. For twenty rows, a least offset of 700 - 2000 =
    // -1300 gives a start at -1250 and a turn at -50.
    table->setContentOffset({0, (table->minContainerOffset().y - kFramesPerSweep * kPointsPerFrame) / 2});

    return bench::Milliseconds([&] {
        for (int frame = 0; frame < kSweeps * kFramesPerSweep; ++frame) {
            // Frames 0 to 49 go forth, 50 to 99 back. The number of sweeps is even, so every run
            // ends where it began and the next one repeats the same path.
            const bool forth = frame / kFramesPerSweep % 2 == 0;
            table->setContentOffset(table->getContentOffset() + Point{0, forth ? kPointsPerFrame : -kPointsPerFrame});
            director.step(1.f / 60);
            director.buildDrawList();
        }
    });
}

const bool kRegistered = bench::Add({"ui: scrolling a table of 10,000 rows, against one of 20", "x", 1.2,
                                     [] { return ScrollingMilliseconds(10'000) / ScrollingMilliseconds(20); }});

}  // namespace
