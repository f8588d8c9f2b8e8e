/*
 * Keeps a list that is made on the first reload and not in the constructor, where the row methods
 * of the derived page cannot be reached yet.
 */
#include "scenes/events/gift_list_page.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kList = 100;
constexpr int kMoreRows = 101;
constexpr int kFirstPoster = 110;
constexpr int kLastPoster = 111;
}  // namespace tag

constexpr size_t kRowsInView = 4;

}  // namespace

GiftListPage::GiftListPage(CSceneActivity& hub, Poster poster) : ActivityPage(hub, "growUpGiftTable") {
    SetColor(Root(), tag::kFirstPoster, tag::kLastPoster, static_cast<int>(poster));
}

void GiftListPage::ReloadRows() {
    if (!table_) table_ = VQUi::PlaceTable(Root(), tag::kList, this);
    table_->reloadData();
    // Four rows fit, so the note appears from the fifth on.
    VisableNode(Root(), tag::kMoreRows, numberOfCellsInTableView(*table_) > kRowsInView);
}

void GiftListPage::RedrawRows() {
    // Before the first reload there is no list, and nothing happens.
    if (table_) table_->updateUsedCell();
}

void GiftListPage::EnableTabel(bool enabled) {
    if (table_) table_->setTouchEnabled(enabled);
}

}  // namespace VQScene
