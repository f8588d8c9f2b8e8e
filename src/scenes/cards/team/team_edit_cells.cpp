// The icons and the pages of the line-up editor.
#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "data/level_tables.h"
#include "scenes/cards/badge.h"
#include "scenes/cards/team/scene_team_edit.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using engine::Node;
using VQBack::OwnedCard;
using VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kSelected = 206;
constexpr int kLockText = 400;

// An icon.
constexpr int kLock = 207;
constexpr int kHeroMark = 208;
constexpr int kFilledMark = 1100;
constexpr int kEmptyMark = 1101;

// A page.
constexpr int kCardMenu = 101;
constexpr int kCardButton = 1000;
constexpr int kCardHolder = 601;
constexpr int kCard = 1;

// A page's shelf of books. A book's badge and its item in the shelf's menu have the same tag.
constexpr int kFirstBook = 1000;
// The card shelf has the tag 603 as well. The two do not clash, because these marks are looked up
// under the hero's shelf and the card shelf under the page.
constexpr int kFirstEmptyBookMark = 603;
}  // namespace tag

// Tells InitPage and OfferBook where a shelf and its menu are, so that the same code serves the
// hero's books and a card's skills.
struct Shelf {
    int tag;
    int menu_tag;
    int size;
    std::string_view badge_layout;
};

constexpr Shelf kHeroShelf{602, 102, VQMSG::kHeroBookSlots, "cardEditskillItemLayer"};
constexpr Shelf kCardShelf{603, 103, VQMSG::kCardSkillSlots, "cardEditskillItemLayer1"};

constexpr float kCardScale = 1.29f;
constexpr engine::Point kCardShift{-5, -3};

Node* BadgeOf(Node* page, const Shelf& shelf, int slot) {
    return CUiHelper::Child(page, {shelf.tag, tag::kFirstBook + slot});
}

// Switches the badge and its button together, so a slot that shows nothing cannot be pressed. The
// same tag finds both, under two parents: the badge in the shelf, the button in the shelf's menu.
void OfferBook(Node* page, const Shelf& shelf, int slot, bool offered) {
    CUiHelper::VisableNode(CUiHelper::Child(page, shelf.tag), tag::kFirstBook + slot, offered);
    CUiHelper::EnableMenuItem(CUiHelper::Child(page, {shelf.tag, shelf.menu_tag}), tag::kFirstBook + slot, offered);
}

}  // namespace

// Sets each mark on or off every time, never only on, since a cell may come back with the marks of
// another position.
engine::TableCell* CSceneTeamEditNew::CIconViewDataSource::tableCellAtIndex(VQUi::CVQTableView& strip, int position) {
    VQUi::LayoutCell* cell = strip.CellWithLayout("cardEditMoveItemLayer");
    Node* icon = cell->Root();
    const bool is_hero = position == kHeroPosition;
    const bool locked = position >= OpenPositions();
    const OwnedCard* card = CardAt(position);

    VisableNode(icon, tag::kLock, locked);
    VisableNode(icon, tag::kLockText, locked);
    // Positions count from 0 here but from 1 in the level table, so position 4 asks for the level
    // of number 5. The text is set for open positions too, where it stays hidden.
    SetLabelString(icon, tag::kLockText,
                   GetLString(Text::kOpensAtLevel, GetData().player_levels->GetCardLv(position + 1)));
    VisableNode(icon, tag::kSelected, !locked && position == editor_.selected_);
    VisableNode(icon, tag::kHeroMark, is_hero);
    // The hero always counts as filled. An open slot without a card gets the empty mark, and a
    // locked one without a card gets neither mark, just the lock.
    VisableNode(icon, tag::kFilledMark, is_hero || card);
    VisableNode(icon, tag::kEmptyMark, !is_hero && !card && !locked);

    if (is_hero) {
        const VQData::HeroRow* hero = GetData().heroes->GetData(GetUserInfo().job, GetHeroStar());
        // The table may have no row for this job and star, and then the picture number is 0, as
        // for a slot without a card.
        badge::ShowHead(icon, hero ? hero->Picture(GetUserInfo().woman != 0) : 0, GetHeroStar());
    } else {
        badge::ShowHead(icon, card ? card->row.picture : 0, card ? card->row.star : 0);
    }
    return cell;
}

engine::TableCell* CSceneTeamEditNew::CPageViewDataSource::tableCellAtIndex(VQUi::CVQTableView& pages, int position) {
    VQUi::LayoutCell* cell = pages.CellWithLayout("cardEditItemLayer");
    Node* page = cell->Root();
    // Handlers, picture and badges are added once per cell. Doing it again for a reused cell would
    // stack a second set on the first.
    if (cell->IsNew()) InitPage(page, *cell);
    auto* picture = Child<CMainCardNode>(page, {tag::kCardHolder, tag::kCard});
    // InitPage adds no picture when the layout lacks its holder, and such a page is returned as it
    // is.
    if (!picture) return cell;

    const bool is_hero = position == kHeroPosition;
    const OwnedCard* card = CardAt(position);
    // Must come before the selected mark is set, which reads the picture's visibility: the mark is
    // only for a selected position without a picture.
    picture->setVisible(is_hero || card);
    VisableNode(page, tag::kSelected, !picture->isVisible() && position == editor_.selected_);
    VisableNode(page, kHeroShelf.tag, is_hero);
    VisableNode(page, kCardShelf.tag, !is_hero);

    if (is_hero) {
        picture->SetByHeroCard();
        ShowHeroBooks(page);
    } else {
        // For an empty slot the picture keeps its former card, which does no harm while it is
        // hidden.
        if (card) picture->SetByBackCard(card->id);
        ShowCardBooks(page, card);
    }
    return cell;
}

void CSceneTeamEditNew::CPageViewDataSource::InitPage(Node* page, const engine::TableCell& cell) {
    // A page that is still gliding into view takes no presses: they would act on the one selected before.
    const auto when_selected = [this, &cell](const engine::Handler& press) {
        // The index is read at the press, not when the handler is made, because the same cell can
        // later serve another position. A cell made for page 1 and reused for page 3 then answers
        // only while 3 is selected.
        return [this, &cell, press] {
            if (cell.index() == editor_.selected_) press();
        };
    };
    InitMenuItemEx(Child(page, tag::kCardMenu), tag::kCardButton, when_selected([this] { editor_.OnClickItemCard(); }));

    CMainCardNode* picture = CMainCardNode::create();
    picture->setScale(kCardScale);
    picture->setPosition(kCardShift);
    if (Node* holder = Child(page, tag::kCardHolder)) holder->addChild(picture, 0, tag::kCard);

    // Every page gets the badges of both shelves, as a cell may show the hero at one time and a
    // card at another. tableCellAtIndex then shows one shelf and hides the other.
    for (const Shelf& shelf : {kHeroShelf, kCardShelf}) {
        Node* holder = Child(page, shelf.tag);
        for (int slot = 0; slot < shelf.size; ++slot) {
            const Node* item = InitMenuItemEx(Child(holder, shelf.menu_tag), tag::kFirstBook + slot,
                                              when_selected([this, slot] { editor_.OnClickItemBook(slot); }));
            Node* book = GetLYOINode(shelf.badge_layout);
            // A slot that lacks its button or its badge layout is left out, and the others are
            // still set up.
            if (!item || !book) continue;
            book->setAnchor({0.5, 0.5});
            book->setPosition(item->position());
            // The badge stands where the button is but hangs on the shelf, not on the menu, and
            // that is where BadgeOf looks for it.
            holder->addChild(book, 0, tag::kFirstBook + slot);
        }
    }
}

// A slot is in one of three states. With GetSkillNum() at 2, slots 0 and 1 are open and show a
// book or the empty mark, while later slots show neither and cannot be pressed.
void CSceneTeamEditNew::CPageViewDataSource::ShowHeroBooks(Node* page) {
    for (int slot = 0; slot < kHeroShelf.size; ++slot) {
        const bool open = slot < GetSkillNum();
        // The hero's record holds only ids, which the back book turns into books. A closed slot's
        // id is not looked up.
        const VQBack::OwnedBook* book = open ? GetBackBook().GetData(GetUserInfo().hero_books[slot]) : nullptr;
        VisableNode(Child(page, kHeroShelf.tag), tag::kFirstEmptyBookMark + slot, open && !book);
        OfferBook(page, kHeroShelf, slot, book != nullptr);
        if (book) badge::ShowBook(BadgeOf(page, kHeroShelf, slot), *book->row);
    }
}

void CSceneTeamEditNew::CPageViewDataSource::ShowCardBooks(Node* page, const OwnedCard* card) {
    for (int slot = 0; slot < kCardShelf.size; ++slot) {
        // ShowSkill fills the badge first, and its result decides whether the slot is offered.
        // Without a card it is not called at all, and every slot is switched off.
        OfferBook(page, kCardShelf, slot, card && badge::ShowSkill(BadgeOf(page, kCardShelf, slot), *card, slot));
    }
}

}  // namespace VQScene
