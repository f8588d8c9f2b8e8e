/*
 * Fills a table with cards or books and opens the paged box at the entry that is clicked. A click
 * on a button or menu item leads to one of two functions that collect and sort the ids and pass
 * them to ShowList, which sets the mode, the ids and the entry size, redraws the controls and
 * clears the table. The table's callbacks read these three, so they have to agree before the table
 * is touched. An index into the ids ties an entry to its page in the box.
 */
#include "scenes/cards/catalogue/scene_wulinpu.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "scenes/cards/catalogue/catalogue_boxes.h"
#include "state/back_wulinpu.h"
#include "state/sort_filter.h"

namespace VQScene {

using engine::Node;

namespace {

namespace tag {
constexpr int kCardsButton = 100;
constexpr int kBooksButton = 101;
constexpr int kSectMenu = 102;
constexpr int kKindMenu = 103;
constexpr int kShareBar = 200;
constexpr int kShare = 400;
constexpr int kList = 600;

// The menus, by the number of the sect or kind.
constexpr std::array kSectItems{1001, 1003, 1002, 1000, 1004};
constexpr std::array kKindItems{1000, 1001, 1002, 1003, 1004};

// An entry, whose quality frames are its buttons.
constexpr int kFirstFrame = 100;
constexpr int kLastFrame = 105;
constexpr int kName = 400;
constexpr int kPicture = 600;
constexpr int kNotOwned = 601;
}  // namespace tag

constexpr int kAll = 0;

// Turns a sect or kind into its menu item. 0 gives none; 2 gives items[1], which is 1003 among the
// sects but 1001 among the kinds. The number must not exceed the count of items.
std::optional<int> ItemOf(std::span<const int> items, int number) {
    return number == kAll ? std::nullopt : std::optional(items[number - 1]);
}

}  // namespace

int CSceneWuLinPu::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    // Emptied before the table is placed, as the table takes its row count from here and ShowList
    // has not run yet.
    ids_.clear();
    root_ = AddLayout("cardShowLayer");
    InitButtonEx(root_, tag::kCardsButton, [this] { ShowRoleCards(kAll); });
    InitButtonEx(root_, tag::kBooksButton, [this] { ShowWuGongCards(kAll); });
    for (int number = 1; number <= std::ssize(tag::kSectItems); ++number) {
        // Both menus share the callback, because the number is read as a sect or a kind by the
        // mode at the time of the click.
        const auto choose = [this, number] { OnClickedBtnType(number); };
        InitMenuItemEx(Child(root_, tag::kSectMenu), tag::kSectItems[number - 1], choose);
        InitMenuItemEx(Child(root_, tag::kKindMenu), tag::kKindItems[number - 1], choose);
    }
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    share_bar_ = InitProgressBar(InitSprite(root_, tag::kShareBar));
    // Comes last, as it draws into the root, the table and the share bar set above.
    ShowRoleCards(kAll);
    return 1;
}

// --- What is listed ---

void CSceneWuLinPu::OnClickedBtnType(int number) {
    mode_ == Mode::kCards ? ShowRoleCards(number) : ShowWuGongCards(number);
}

void CSceneWuLinPu::ShowRoleCards(int sect) {
    std::vector<int> ids = GetData().cards->GetCardsByJobWithoutExp(sect);
    VQBack::CDataCardsSort(kSortStarDescending).Sort(ids);
    ShowList(Mode::kCards, ItemOf(tag::kSectItems, sect), std::move(ids));
}

void CSceneWuLinPu::ShowWuGongCards(int kind) {
    const VQData::CDataBook& books = *GetData().books;
    std::vector<int> ids = books.GetBooksByTypeWithoutExp(kind);
    // Books dropped here are missing from the total of the owned share as well.
    std::erase_if(ids, [&](int id) { return !books.GetData(id)->drawable; });
    // Highest quality first; the stable sort leaves books of equal quality in the order in which
    // they were collected.
    std::ranges::stable_sort(ids, std::greater{}, [&](int id) { return books.GetData(id)->quality; });
    ShowList(Mode::kBooks, ItemOf(tag::kKindItems, kind), std::move(ids));
}

void CSceneWuLinPu::ShowList(Mode mode, std::optional<int> chosen, std::vector<int> ids) {
    mode_ = mode;
    ids_ = std::move(ids);
    entry_size_ = GetLYOISize(EntryLayout());
    ShowChoice(chosen);
    ShowShare();
    if (table_) table_->Clear();
}

// The chosen control is the disabled one.
void CSceneWuLinPu::ShowChoice(std::optional<int> chosen) {
    const bool cards = mode_ == Mode::kCards;
    // A mode's button is disabled only while its whole list shows. With a sect chosen both are
    // enabled, and the cards button leads back to all sects.
    EnableButton(root_, tag::kCardsButton, chosen || !cards);
    EnableButton(root_, tag::kBooksButton, chosen || cards);
    VisableNode(root_, tag::kSectMenu, cards);
    VisableNode(root_, tag::kKindMenu, !cards);
    Node* menu = Child(root_, cards ? tag::kSectMenu : tag::kKindMenu);
    // An empty `chosen` differs from every item, so all of them are enabled. The conditional needs
    // both arrays to have the same length, which is part of their type.
    for (const int item : cards ? tag::kSectItems : tag::kKindItems) EnableMenuItem(menu, item, item != chosen);
}

bool CSceneWuLinPu::IsOwned(int id) const {
    return mode_ == Mode::kCards ? GetBackCardInfo().IsCardOwned(id) : GetBackBookInfo().IsCardOwned(id);
}

void CSceneWuLinPu::ShowShare() {
    const auto owned = std::ranges::count_if(ids_, [this](int id) { return IsOwned(id); });
    // Whole percent, rounded down: 199 of 200 gives 99, so 100 appears only when everything listed
    // is owned. An empty list gives 0 instead of a division by zero.
    const auto percent = ids_.empty() ? 0 : owned * 100 / std::ssize(ids_);
    SetLabelString(root_, tag::kShare, fmt::format("{}/{}({}%)", owned, ids_.size(), percent));
    if (share_bar_) share_bar_->setPercentage(static_cast<float>(percent));
}

// --- The rows ---

int CSceneWuLinPu::EntriesPerRow(const VQUi::CVQTableView& table) const {
    // A view 640 wide holds four entries of 150. The inner limit keeps a width of 0 from being a
    // divisor; the outer one does the same for the result, by which the row count is divided.
    return std::max(1, static_cast<int>(table.getViewSize().width / std::max(1.f, entry_size_.width)));
}

size_t CSceneWuLinPu::numberOfCellsInTableView(VQUi::CVQTableView& table) {
    const size_t per_row = EntriesPerRow(table);
    // Rounds up: 9 entries at 4 per row make (9 + 3) / 4 = 3 rows, and an empty list makes 0.
    return (ids_.size() + per_row - 1) / per_row;
}

engine::TableCell* CSceneWuLinPu::tableCellAtIndex(VQUi::CVQTableView& table, int row) {
    engine::TableCell* cell = table.dequeueCell();
    if (!cell) cell = engine::make<engine::TableCell>();

    const int per_row = EntriesPerRow(table);
    for (int column = 0; column < per_row; ++column) {
        // A reused cell still has its entries, tagged by column, so they are made once and
        // refilled later.
        if (!cell->childByTag(column)) cell->addChild(GetLYOINode(EntryLayout()), 0, column);
        Node* entry = cell->childByTag(column);
        if (!entry) break;
        const int index = row * per_row + column;
        entry->setPosition({static_cast<float>(column) * entry_size_.width, 0});
        // With 9 entries at 4 per row, the last row shows index 8 and hides 9 to 11. They are
        // hidden, not removed, as the cell may serve a full row next. FillEntry must not get such
        // an index, which lies beyond the end of ids_.
        entry->setVisible(index < std::ssize(ids_));
        if (entry->isVisible()) FillEntry(entry, index);
    }
    return cell;
}

void CSceneWuLinPu::FillEntry(Node* entry, int index) {
    const int id = ids_[index];
    int star = 0;
    if (mode_ == Mode::kCards) {
        const VQData::CardRow& card = *GetData().cards->GetData(id);
        SetLabelString(entry, tag::kName, card.name);
        SetCardImage_S(entry, tag::kPicture, card.picture);
        star = card.star;
    } else {
        const VQData::BookRow& book = *GetData().books->GetData(id);
        SetLabelString(entry, tag::kName, book.name);
        SetBookImage_S(entry, tag::kPicture, id);
        star = book.quality;
    }
    VisableNode(entry, tag::kNotOwned, !IsOwned(id));
    SetColor(entry, tag::kFirstFrame, tag::kLastFrame, star);
    for (int frame = tag::kFirstFrame; frame <= tag::kLastFrame; ++frame) {
        // Bound again at each fill, since a reused entry may stand for another index by then.
        InitButtonEx(entry, frame, [this, index] { OnClickItemBtn(index); });
    }
}

void CSceneWuLinPu::OnClickItemBtn(int index) {
    if (mode_ == Mode::kCards) {
        // The box gets its own copy of the ids, so a later change of the list does not reach its
        // pages.
        VQBox::Open(CSceneWuLinPuRw::Create(ids_, index), ManagerLayer());
    } else {
        VQBox::Open(CSceneWuLinPuWg::Create(ids_, index), ManagerLayer());
    }
}

}  // namespace VQScene
