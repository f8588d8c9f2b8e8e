/*
 * Shows a list of ids as a horizontal row of full-size pages. The base class is the table's data
 * source: it takes an empty cell for an index and puts in it the page that the subclass's MakePage
 * builds from the id there. MakePage takes the static values from the data tables and asks the
 * player's records whether the id is owned, which decides between the full page and the grey one.
 */
#include "scenes/cards/catalogue/catalogue_boxes.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "state/back_wulinpu.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/card_info_box.h"

namespace VQScene {

using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClose = 101;

// A book's page.
constexpr std::array kBookTexts{401, 402, 403};
constexpr int kNotOwned = 404;
}  // namespace tag

// Given for attack, hp, exp and leader on the page of a card that is not owned; the level gets 0
// instead.
constexpr int kUnknownValue = -1;

}  // namespace

bool CatalogueBox::initLayer() {
    pages_ = VQUi::CVQTableViewEx::create(this, contentSize());
    pages_->setDirection(VQUi::CVQScrollViewDirection::kHorizontal);
    pages_->setRateAfterMoveEnd(VQUi::CVQScrollView::kPageFling);
    pages_->reloadData();
    pages_->moveCellInView(first_index_);
    addChild(pages_);

    if (!LoadLayout("skillMidLayer2")) return false;
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kClose, [this] { exit(); });
    return true;
}

void CatalogueBox::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
    SetScrollViewTouchPriority(pages_);
}

engine::TableCell* CatalogueBox::tableCellAtIndex(VQUi::CVQTableView& pages, int index) {
    engine::TableCell* cell = pages.EmptyCell();
    cell->addChild(MakePage(ids_[index]));
    return cell;
}

Node* CSceneWuLinPuRw::MakePage(int id) {
    const VQData::CardRow* card = GetData().cards->GetData(id);
    // The test below thus covers both a missing row and a page that could not be created.
    VQBox::CVQBoxCardInfo* page = card ? VQBox::CVQBoxCardInfo::Create() : nullptr;
    if (!page) return nullptr;

    const bool owned = GetBackCardInfo().IsCardOwned(id);
    page->SetExitOnClicked(false);
    page->SetOwned(owned);
    if (owned) {
        // The id alone fills an owned card's page; the setters further down are for the one not
        // owned.
        page->SetByDataCard(id);
        return page;
    }
    page->SetName(id);
    page->SetImage(card->picture);
    page->SetCardStar(card->star);
    page->SetWeapon(card->sect);
    page->SetLv(0);
    page->SetAttack(kUnknownValue);
    page->SetHp(kUnknownValue);
    page->SetExp(kUnknownValue);
    page->SetLeader(kUnknownValue);
    SetNodeGray(page);
    return page;
}

Node* CSceneWuLinPuWg::MakePage(int id) {
    const VQData::BookRow* book = GetData().books->GetData(id);
    if (!book) return nullptr;

    const bool owned = GetBackBookInfo().IsCardOwned(id);
    Node* page = GetLYOINode("skillMidLayer1");
    // Fills the page from the row whether the book is owned or not, so the texts have to be
    // blanked after it.
    VQBox::CVQBoxBookInfo::ShowBook(page, *book, 0, /*shining=*/owned);
    VisableNode(page, tag::kNotOwned, !owned);
    if (!owned) {
        for (const int text : tag::kBookTexts) SetLabelString(page, text, "");
        SetNodeGray(page);
    }
    return page;
}

}  // namespace VQScene
