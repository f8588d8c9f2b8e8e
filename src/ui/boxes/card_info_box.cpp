/*
 * Fills a full-screen card view from one of three sources and decides which touches close it. Each
 * source sets the card node, then passes its books to `AddBook`, which puts a panel into the next
 * place of the layout. Long descriptions scroll and must be served before the box's own tap. Their
 * views are therefore remembered, and their priorities set again once the box knows its depth.
 */
#include "ui/boxes/card_info_box.h"

#include "data/data_manager.h"
#include "net/fight_messages.h"
#include "state/back_book.h"
#include "state/back_card.h"

namespace VQBox {

using engine::Node;

namespace {

namespace tag {
constexpr int kNotOwned = 401;
constexpr int kFirstBook = 601;
// In a book's panel.
constexpr int kFirstQuality = 300;
constexpr int kLastQuality = 304;
constexpr int kName = 400;
constexpr int kDescription = 401;
constexpr int kPicture = 600;
constexpr int kDescriptionView = 1000;
}  // namespace tag

// From the box's priority: its own taps come before the lists of a box that holds it, and its texts before those taps.
constexpr int kTapPriority = -3;
constexpr int kTextPriority = -132;

}  // namespace

CVQBoxCardInfo* CVQBoxCardInfo::Create(engine::Handler on_end) {
    auto* box = Make<CVQBoxCardInfo>();
    if (box) box->SetCBFunc(std::move(on_end));
    return box;
}

void CVQBoxCardInfo::initPriority() {
    CVQBox::initPriority();
    setTouchPriority(GetPriority() + kTapPriority);
    // The base call has just switched touches on, so the stored choice is applied again here.
    setTouchEnabled(exit_on_touch_);
    PrioritiseTexts();
}

// Called from both sides: a book added before the box enters is ranked from priority 0 and needs
// the second pass in `initPriority`, while one added later is ranked by `AddBook`. At priority
// -258 the texts get -390 and the tap -261.
void CVQBoxCardInfo::PrioritiseTexts() {
    for (engine::ScrollView* view : long_texts_) SetPriorityOf(view, GetPriority() + kTextPriority);
}

void CVQBoxCardInfo::SetExitOnClicked(bool exit_on_touch) {
    exit_on_touch_ = exit_on_touch;
    setTouchEnabled(exit_on_touch);
}

void CVQBoxCardInfo::touchEnded(const engine::Touch&) {
    if (!exit_on_touch_) return;
    // The end call runs before the exit and needs a living listener; without one the box just
    // closes.
    if (listener_ && on_end_) on_end_();
    exit();
}

void CVQBoxCardInfo::SetByBackCard(int card_id) {
    GetCardNode()->SetByBackCard(card_id);
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    // A card that the player does not hold gets the mark and no books.
    if (!card) {
        SetOwned(false);
        return;
    }
    for (int slot = 0; slot < VQMSG::kCardSkillSlots; ++slot) {
        // An id of 0 or less is an empty slot. The levels lie in a separate array with the same
        // slot order.
        const int book_id = card->row.skills[slot].book_id;
        if (book_id > 0) AddBook({.level = card->skill_levels[slot], .book_id = book_id});
    }
}

void CVQBoxCardInfo::SetByDataCard(int template_id) {
    GetCardNode()->SetByDataCard(template_id);
    const VQData::CardRow* row = GetData().cards->GetData(template_id);
    if (!row) return;
    for (const VQData::CardRow::Skill& skill : row->skills) {
        if (skill.book_id > 0) AddBook({.level = 0, .book_id = skill.book_id});
    }
}

void CVQBoxCardInfo::SetByHeroCard() {
    GetCardNode()->SetByHeroCard();
    for (const int id : GetUserInfo().hero_books) {
        // `hero_books` holds ids of owned books. The panel needs the template id, and an id that
        // is no longer found is skipped.
        if (const auto* book = GetBackBook().GetData(id)) AddBook({.level = book->level, .book_id = book->template_id});
    }
}

void CVQBoxCardInfo::AddBook(const VQMSG::_FBOOK& book) {
    if (book_count_ == kMaxBooks) return;
    Node* panel = GetLYOINode("cardfullscreeItemLayerNew");
    if (!panel) return;
    if (Node* place = Child(Root(), tag::kFirstBook + book_count_)) place->addChild(panel);
    // Counted before the row is looked up, so a book unknown to the table still uses up a place,
    // with its panel left as the layout has it.
    ++book_count_;

    const VQData::BookRow* row = GetData().books->GetData(book.book_id);
    if (!row) return;
    SetLabelString(panel, tag::kName, row->name);
    SetBookImage_S(panel, tag::kPicture, row->id);
    SetColor(panel, tag::kFirstQuality, tag::kLastQuality, row->quality);
    SetLabelString(panel, tag::kDescription, GetBookDesc(row->id, book.level));

    engine::ScrollView* view = InitScrollView(panel, tag::kDescriptionView);
    if (!view) return;
    view->setSwallowsTouches(true);  // or lifting the finger would close the box
    // The result of `SetScrollContent` decides whether the view takes touches. A view that takes
    // none lets the tap through to the box and is not remembered.
    view->setTouchEnabled(SetScrollContent(view, Child(panel, tag::kDescription)));
    if (view->isTouchEnabled()) long_texts_.emplace_back(view);
    PrioritiseTexts();
}

void CVQBoxCardInfo::SetOwned(bool owned) {
    VisableNode(Root(), tag::kNotOwned, !owned);
}

}  // namespace VQBox
