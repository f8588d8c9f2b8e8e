/*
 * Shows a book, taken from the player's own or else from the book table, and answers the buttons.
 * `initLayer` loads the layout and connects the menu before `SetData` fills the labels and
 * switches the buttons. The user data is what the reports carry, so it is rewritten when another
 * book is chosen or the shown one is taken off. The variant for slots shares the layout and
 * `ShowBook`, but its user data is the card's id, or for the hero the id stored in the slot.
 */
#include "ui/boxes/book_info_box.h"

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "ui/boxes/sel_book_box.h"

namespace VQBox {

using engine::Node;
using VQData::BookRow;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstStar = 200;
constexpr int kLastStar = 204;
constexpr int kFirstQuality = 300;
constexpr int kLastQuality = 304;
constexpr int kGuide = 343;
constexpr int kTitle = 400;
constexpr int kDescription = 401;
constexpr int kName = 402;
constexpr int kSummary = 403;
constexpr int kPicture = 600;
constexpr int kShine = 699;
// In the menu.
constexpr int kUse = 1000;
constexpr int kChange = 1001;
constexpr int kUpgrade = 1002;
constexpr int kClose = 1003;
constexpr int kTakeOff = 1004;
// Two rows of ornaments in the root, each in the order use, change, upgrade.
constexpr int kOrnamentRows[] = {210, 220};
}  // namespace tag

// How far from the middle the two buttons stand that are left without the change button.
constexpr float kPairOffset = 150;

// Guide step 6 on the way to the chess level: the box is to be closed, and has been.
constexpr int kStepCloseBox = 4;
constexpr int kStepBoxClosed = 5;

// An empty result means no animation, which `ShowBook` checks for.
std::string_view ShineOf(int quality) {
    switch (quality) {
        case 3:
            return "data/scene/images/skills/sanwugong.plist";
        case 4:
            return "data/scene/images/skills/siwugong.plist";
        case 5:
            return "data/scene/images/skills/wuwugong.plist";
        default:
            return {};
    }
}

// Of three children side by side from `first_tag` on, hides the middle one and moves the others around `x`.
void CloseMiddle(Node* parent, int first_tag, float x) {
    using VQUi::CUiHelper;
    const auto move = [parent](int tag, float to) {
        CUiHelper::SetNodePosition(parent, tag, {to, CUiHelper::GetNodePosition(parent, tag).y});
    };
    // With `x` at 400 the outer two go to 250 and 550, and their heights stay. The three tags must
    // be consecutive: from 1000 on, 1001 is hidden and 1002 is moved.
    move(first_tag, x - kPairOffset);
    CUiHelper::VisableNode(parent, first_tag + 1, false);
    move(first_tag + 2, x + kPairOffset);
}

}  // namespace

CVQBoxBookInfo* CVQBoxBookInfo::Create(int book_id, bool can_use, bool can_change, bool can_upgrade) {
    auto* box = Make<CVQBoxBookInfo>();
    if (box) box->SetData(book_id, can_use, can_change, can_upgrade);
    return box;
}

bool CVQBoxBookInfo::initLayer() {
    if (!LoadLayout("skillMidLayer")) return false;
    Node* menu = Child(Root(), tag::kMenu);
    InitMenuItemEx(menu, tag::kUse, [this] { OnMenuItemBookUseCallback(); });
    InitMenuItemEx(menu, tag::kChange, [this] { OnMenuItemBookChangeCallback(); });
    InitMenuItemEx(menu, tag::kUpgrade, [this] { OnMenuItemBookUpgradeCallback(); });
    InitMenuItemEx(menu, tag::kClose, [this] { OnMenuItemCloseCallback(); });
    InitMenuItemEx(menu, tag::kTakeOff, [this] { OnTakeOff(); });

    // The guide shows while step 6 stands at 4. A click on it sets 5 before closing, so a box
    // built after that comes without it.
    if (GetTaskId() == guide_task::kGoToChess && GetTaskStep6() == kStepCloseBox) {
        GetXSGuide(
            Root(), tag::kGuide, [this] { OnClickedCallBack(); }, [this] { SkipGuide(Root(), {tag::kGuide}); });
    }
    return true;
}

void CVQBoxBookInfo::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
}

void CVQBoxBookInfo::SetData(int book_id, bool can_use, bool can_change, bool can_upgrade) {
    // Set even if the id is found nowhere; the labels then stay as they are and upgrade is
    // disabled.
    setUserData(book_id);
    const VQBack::OwnedBook* owned = GetBackBook().GetData(book_id);
    // An owned book shows its own level and may shine. A row of the table is shown at level 0
    // without shine.
    const BookRow* book = owned ? owned->row : GetData().books->GetData(book_id);
    if (book) ShowBook(Root(), *book, owned ? owned->level.Get() : 0, owned != nullptr);

    Node* menu = Child(Root(), tag::kMenu);
    EnableMenuItem(menu, tag::kUse, can_use);
    EnableMenuItem(menu, tag::kChange, can_change);
    EnableMenuItem(menu, tag::kUpgrade, can_upgrade && book && book->upgradable);

    // These two share a place.
    const bool is_worn = can_change && !can_use;
    // Change without use means the book is worn, so take-off is shown. With both allowed, or
    // neither, the use button is shown, enabled or disabled to match.
    VisableNode(menu, tag::kUse, !is_worn);
    VisableNode(menu, tag::kTakeOff, is_worn);
}

void CVQBoxBookInfo::ShowBook(Node* root, const BookRow& book, int level, bool shining) {
    SetLabelString(root, tag::kTitle, book.name);
    SetLabelString(root, tag::kName, book.name);
    SetLabelString(root, tag::kSummary, book.summary);
    SetLabelString(root, tag::kDescription, GetBookDesc(book.id, level));
    SetStar(root, tag::kFirstStar, tag::kLastStar, book.quality);
    SetColor(root, tag::kFirstQuality, tag::kLastQuality, book.quality);
    SetBookImage_S(root, tag::kPicture, book.id);

    Node* shine = Child(root, tag::kShine);
    // `SetData` can run again on an open box, and without this the previous book's animation would
    // stay beneath the new one.
    if (shine) shine->removeAllChildren();
    const std::string_view sheet = ShineOf(book.quality);
    if (shining && !sheet.empty()) InitFrameAnim(shine, sheet, {.repeat = true});
}

void CVQBoxBookInfo::OnMenuItemBookChangeCallback() {
    if (userData() <= 0) return;
    const int worn[] = {userData()};
    // This box is passed along as the delegate, so the choice comes back through `OnBoxData`.
    Open(CVQBoxSelBook::Create(worn, {}, 1, /*only_upgradable=*/true, /*show_auto=*/false), Root(), this);
}

void CVQBoxBookInfo::OnTakeOff() {
    // Must come before the close, which reports the user data as it is at that moment.
    setUserData(0);
    OnMenuItemCloseCallback();
}

void CVQBoxBookInfo::OnBoxData(CVQBox& box, BoxCode code, const BoxData& data) {
    // A box of another kind makes the cast null, `chosen` stays 0 and the shown book is kept.
    const auto* list = dynamic_cast<SelectionBox*>(&box);
    const int chosen = list ? list->OneChosen(code, data) : 0;
    // These flags make the chosen book count as worn, so it can be taken off or changed again.
    if (chosen > 0) SetData(chosen, /*can_use=*/false, /*can_change=*/true, /*can_upgrade=*/true);
}

void CVQBoxBookInfo::OnClickedCallBack() {
    SetTaskStep6(kStepBoxClosed);
    OnMenuItemCloseCallback();
}

// --- The book in a slot ---

CVQBoxCardBookInfo* CVQBoxCardBookInfo::Create(int card_id, int slot, bool show_change) {
    auto* box = Make<CVQBoxCardBookInfo>();
    if (box) box->SetData(card_id, slot, show_change);
    return box;
}

CVQBoxCardBookInfo* CVQBoxCardBookInfo::CreateHero(int slot) {
    auto* box = Make<CVQBoxCardBookInfo>();
    // The slot is checked before it indexes `hero_books`. Outside the range the box is returned
    // with no book filled in.
    if (!box || slot < 0 || slot >= VQMSG::kHeroBookSlots) return box;
    box->setUserData(GetUserInfo().hero_books[slot]);
    if (const auto* book = GetBackBook().GetData(box->userData())) ShowBook(box->Root(), *book->row, 0, true);
    return box;
}

bool CVQBoxCardBookInfo::initLayer() {
    if (!CVQBoxBookInfo::initLayer()) return false;
    // The inherited change handler reads the user data as a book id, but for a card's slot it
    // holds the card's id, so this item stays disabled.
    EnableMenuItem(Child(Root(), tag::kMenu), tag::kChange, false);
    return true;
}

void CVQBoxCardBookInfo::SetData(int card_id, int slot, bool show_change) {
    if (slot < 0 || slot >= VQMSG::kCardSkillSlots) {
        setVisible(false);
        // The caller has yet to open the box, so closing is left to an action, and the box is
        // hidden until that runs.
        runAction(engine::act::call([this] { OnMenuItemCloseCallback(); }));
        return;
    }
    setUserData(card_id);
    card_id_ = card_id;
    slot_ = slot;
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    // For an unknown card the ids are already stored, but no book is filled in and the buttons
    // stay as they were.
    if (!card) return;

    const VQData::CardRow::Skill& skill = card->row.skills[slot];
    const BookRow* book = GetData().books->GetData(skill.book_id);
    // The level comes from the card's slot, not from an owned book.
    if (book) ShowBook(Root(), *book, card->skill_levels[slot], true);
    if (!show_change) HideChangeButton();
    // With an unlock level of 20, a card at level 19 has use and upgrade disabled, and one at
    // level 20 keeps them as they were.
    if (card->level < skill.unlock_level) {
        for (const int item : {tag::kUse, tag::kUpgrade}) EnableMenuItem(Child(Root(), tag::kMenu), item, false);
    }
}

void CVQBoxCardBookInfo::HideChangeButton() {
    // The middle ornament of the first row, tag 211, gives the x around which the menu and both
    // rows of ornaments are spread, so buttons and ornaments get the same positions.
    const float middle = GetNodePosition(Root(), tag::kOrnamentRows[0] + 1).x;
    CloseMiddle(Child(Root(), tag::kMenu), tag::kUse, middle);
    for (const int first : tag::kOrnamentRows) CloseMiddle(Root(), first, middle);
}

}  // namespace VQBox
