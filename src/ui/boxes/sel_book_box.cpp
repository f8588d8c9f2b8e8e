/*
 * Lists the owned books that may be chosen and hands the chosen ids to the delegate through the
 * base class. Create makes the box, and InitData gives it the max number, the preselection and the
 * excluded ids before the rows. Taps go to SelCard, while the filter button opens a star filter
 * whose report comes back to OnBoxData and replaces the rows. The guide callbacks use the same
 * SelCard and OK paths as the player's own taps.
 */
#include "ui/boxes/sel_book_box.h"

#include <algorithm>

#include "core/guide_task.h"
#include "state/back_book.h"
#include "state/sort_filter.h"

namespace VQBox {

using VQBack::BookFilter;
using VQBack::OwnedBook;
using Ids = SelectionBox::Ids;

namespace {

namespace tag {
constexpr int kChooseGuide = 2000;
constexpr int kConfirmGuide = 2001;
// In a row.
constexpr int kCopies = 101;
}  // namespace tag

// The rows are those of the card kinds, whose place for a picture fits a head.
constexpr float kHeadWidth = 100;

const OwnedBook* Owned(int id) {
    return CVQPublic::GetBackBook().GetData(id);
}

// Compares templates, not owned ids, so wearing one copy rules out the other copies of that book
// as well. An id in hero_books that is no longer owned is passed over.
bool HeroWears(int template_id) {
    return std::ranges::any_of(CVQPublic::GetUserInfo().hero_books,
                               [&](int id) { return Owned(id) && Owned(id)->template_id == template_id; });
}

}  // namespace

CVQBoxSelBook* CVQBoxSelBook::Create(std::span<const int> preselected, std::set<int> excluded, int max_number,
                                     bool only_upgradable, bool show_auto) {
    auto* box = Make<CVQBoxSelBook>(only_upgradable, show_auto);
    if (box) box->InitData(preselected, std::move(excluded), max_number);
    return box;
}

bool CVQBoxSelBook::initLayer() {
    if (!InitList("selectLayer1", "selectItemLayer1")) return false;
    SetXSGuide(
        tag::kChooseGuide, guide_task::kChooseBook, Root(), [this] { OnGuideChoose(); },
        [this] { OnClickedSkipGuide(); });
    return true;
}

void CVQBoxSelBook::InitData(std::span<const int> preselected, std::set<int> excluded, int max_number) {
    // Comes before SetRows, because the rows draw a single or a multiple mark according to this
    // number.
    SetMaxNum(max_number);
    // Preselect does not ask HasRoom, so a preselection longer than the max number is kept whole.
    for (const int id : preselected) Preselect(id);
    excluded_ = std::move(excluded);

    Ids ids = BookFilter::GetCardByFilter(GetBackBook(), excluded_, kSortDefault);
    std::erase_if(ids, [this](int id) {
        const OwnedBook& book = *Owned(id);
        return HeroWears(book.template_id) || (only_upgradable_ && !book.row->upgradable);
    });
    SetRows(std::move(ids));
}

void CVQBoxSelBook::FillRow(VQUi::LayoutCell& cell, int id) {
    const OwnedBook* book = Owned(id);
    Node* row = cell.Root();
    if (row) row->setVisible(book != nullptr);  // The server may take a book away while the list is open.
    if (!book) return;

    VisableNode(row, tag::kCopies, false);
    ShowFace(row, {book->row->name, book->row->quality});
    if (Node* picture = SetBookImage_S(row, kRowPictureTag, book->template_id)) {
        // Scales by width and keeps the proportions: a picture 250 wide gets 0.4 and is drawn 100
        // wide.
        picture->setScale(kHeadWidth / picture->contentSize().width);
    }
}

void CVQBoxSelBook::OnMenuItemSelectCallback() {
    Open(CVQBoxSelStar::Create(star_bits_), this, this);
}

void CVQBoxSelBook::OnBoxData(CVQBox& box, BoxCode, const BoxData&) {
    const auto* filter = dynamic_cast<CVQBoxSelStar*>(&box);
    if (!filter) return;
    // The bits are kept to open the filter with the same choice next time; the search below takes
    // the stars as a list.
    star_bits_ = filter->GetSelectRes();
    SetRows(BookFilter::GetCardByStar(GetBackBook(), filter->GetSelectResV(), excluded_, kSortDefault));
}

Ids CVQBoxSelBook::SelByStar(int star, int count, Ids picked) const {
    return Pick(count, std::move(picked), [star](int id) { return Owned(id) && Owned(id)->row->quality == star; });
}

Ids CVQBoxSelBook::SelByItemId(int template_id, int count, Ids picked) const {
    return Pick(count, std::move(picked),
                [template_id](int id) { return Owned(id) && Owned(id)->template_id == template_id; });
}

void CVQBoxSelBook::OnGuideChoose() {
    VisableNode(Root(), tag::kChooseGuide, false);
    // Row 0 is the first book. With an empty list SelCard finds id 0 and chooses nothing.
    SelCard(0);
    ChangeTaskId(guide_task::kChooseBook, guide_task::kConfirmBook);
    SetXSGuide(
        tag::kConfirmGuide, guide_task::kConfirmBook, Root(), [this] { OnGuideConfirm(); },
        [this] { OnClickedSkipGuide(); });
}

void CVQBoxSelBook::OnGuideConfirm() {
    // The task moves on first, since the OK callback reports and then closes the box.
    ChangeTaskId(guide_task::kConfirmBook, guide_task::kGoToShop);
    OnMenuItemOkCallback();
}

// Unlike `SkipGuide`, this leaves the guide's steps as they are.
void CVQBoxSelBook::OnClickedSkipGuide() {
    VisableNode(Root(), tag::kChooseGuide, false);
    VisableNode(Root(), tag::kConfirmGuide, false);
    SetTaskId(guide_task::kDone);
}

}  // namespace VQBox
