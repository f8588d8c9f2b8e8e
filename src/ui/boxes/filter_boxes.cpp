/*
 * Lets the player switch star and sect filters on and off and, in the larger box, pick one sort
 * order. The choice is held as bit masks: a press flips one bit, redraws the marks in the layout
 * and updates the OK button. `SetSelectRes` restores an earlier choice and runs after the layout
 * is loaded, because the marks live there. OK reports before it closes, so the delegate reads the
 * choice from a box that is still open.
 */
#include "ui/boxes/filter_boxes.h"

#include "core/text_id.h"
#include "data/table.h"

namespace VQBox {

using engine::Node;
using VQData::kMaxStar;
using VQData::kSectCount;
using VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kOk = 100;
constexpr int kStarMenu = 101;
constexpr int kSectMenu = 102;
constexpr int kSortList = 600;
// An item of a menu, and its mark in the root.
constexpr int kFirstStar = 1010;
constexpr int kFirstSect = 1020;
// In a row of the sort list.
constexpr int kSortMark = 200;
constexpr int kSortName = 400;
}  // namespace tag

constexpr std::string_view kSortRowLayout = "bagDialogItemLayer";
// 0x3F1F0002 unpacks to star bits 0x3F, sect bits 0x1F and sort code 2.
constexpr int kStarShift = 24;
constexpr int kSectShift = 16;

// The numbers from 1 to 8 whose bits are set.
std::set<int> NumbersIn(std::uint8_t bits) {
    // Bit 0 stands for number 1, so 0b101 gives 1 and 3, and no bits give an empty set.
    std::set<int> numbers;
    for (int number = 1; bits != 0; ++number, bits >>= 1) {
        if (bits & 1) numbers.insert(number);
    }
    return numbers;
}

void BindOptions(Node* menu, int first_tag, int count, const std::function<void(int bit)>& on_press) {
    // The capture copies `on_press` and the bit. The menu keeps the handler long after this call,
    // when a reference to the argument would dangle.
    for (int bit = 0; bit < count; ++bit) CUiHelper::InitMenuItemEx(menu, first_tag + bit, [=] { on_press(bit); });
}

// Sets the whole group each time, hiding the marks of cleared bits as well as showing the others.
void MarkOptions(Node* root, int first_tag, int count, int bits) {
    for (int bit = 0; bit < count; ++bit) CUiHelper::VisableNode(root, first_tag + bit, (bits >> bit) & 1);
}

}  // namespace

CVQBoxSelStar* CVQBoxSelStar::Create(int star_bits) {
    auto* box = Make<CVQBoxSelStar>();
    if (box) box->SetSelectRes(star_bits);
    return box;
}

bool CVQBoxSelStar::initLayer() {
    if (!LoadLayout("bagWGDialogLayer")) return false;
    BindOptions(Child(Root(), tag::kStarMenu), tag::kFirstStar, kMaxStar,
                [this](int bit) { OnStarMenuItemCallback(bit); });
    InitButtonEx(Root(), tag::kOk, [this] { OnClickedBtnOk(); });
    return true;
}

void CVQBoxSelStar::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kStarMenu));
    SetButtonTouchPriority(Child(Root(), tag::kOk));
}

void CVQBoxSelStar::SetSelectRes(int star_bits) {
    star_bits_ = star_bits;
    MarkOptions(Root(), tag::kFirstStar, kMaxStar, star_bits_);
}

std::set<int> CVQBoxSelStar::GetSelectResV() const {
    return NumbersIn(static_cast<std::uint8_t>(star_bits_));
}

void CVQBoxSelStar::OnStarMenuItemCallback(int bit) {
    // Flips one star and leaves the rest: pressing bit 2 turns 0x3F into 0x3B, and pressing it
    // again restores it.
    SetSelectRes(star_bits_ ^ (1 << bit));
    // Only the six star bits count, so OK is off while no star is chosen, even if the number
    // passed in had higher bits set.
    EnableButton(Root(), tag::kOk, (star_bits_ & kEveryStar) != 0);
}

CVQBoxSelStarWeapon* CVQBoxSelStarWeapon::Create(int packed) {
    auto* box = Make<CVQBoxSelStarWeapon>();
    if (box) box->SetSelectRes(packed);
    return box;
}

bool CVQBoxSelStarWeapon::initLayer() {
    if (!LoadLayout("bagDialogLayer")) return false;
    BindOptions(Child(Root(), tag::kStarMenu), tag::kFirstStar, kMaxStar,
                [this](int bit) { OnStarMenuItemCallback(bit); });
    BindOptions(Child(Root(), tag::kSectMenu), tag::kFirstSect, kSectCount,
                [this](int bit) { OnWeaponMenuItemCallback(bit); });
    InitButtonEx(Root(), tag::kOk, [this] { OnOkCallBack(); });

    // The size must be known before `reloadData`, as the table asks for it through
    // `cellSizeForTable`.
    cell_size_ = GetLYOISize(kSortRowLayout);
    table_ = VQUi::PlaceTable(Root(), tag::kSortList, this);
    table_->reloadData();
    return true;
}

void CVQBoxSelStarWeapon::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kStarMenu));
    SetMenuTouchPriority(Child(Root(), tag::kSectMenu));
    SetButtonTouchPriority(Child(Root(), tag::kOk));
    SetScrollViewTouchPriority(table_);
}

void CVQBoxSelStarWeapon::SetSelectRes(int packed) {
    // The cast keeps just the lowest byte after the shift, which drops the stars from the sect
    // value and any sign bits from the star value.
    star_bits_ = static_cast<std::uint8_t>(packed >> kStarShift);
    sect_bits_ = static_cast<std::uint8_t>(packed >> kSectShift);
    ShowMarks();
    // The packed number can be passed whole, because `SetSortRes` keeps only its low 16 bits.
    SetSortRes(packed);
    if (table_) table_->moveCellInView(sort_);
}

int CVQBoxSelStarWeapon::GetSelectRes() const {
    // Going through an unsigned type stops a negative sort code from spreading its sign over the
    // star and sect bytes: -1 adds 0xFFFF and no more.
    return star_bits_ << kStarShift | sect_bits_ << kSectShift | static_cast<std::uint16_t>(sort_);
}

CVQBoxSelStarWeapon::Choice CVQBoxSelStarWeapon::GetSelectResV() const {
    return {.stars = NumbersIn(star_bits_), .sects = NumbersIn(sect_bits_)};
}

void CVQBoxSelStarWeapon::SetSortRes(int code) {
    const int previous = std::exchange(sort_, static_cast<std::int16_t>(code));
    if (previous == sort_ || !table_) return;
    // Only the row that loses the mark and the row that gains it are redrawn. A row without a cell
    // at the moment is skipped; it gets the right mark when `tableCellAtIndex` builds it.
    for (const int row : {previous, int{sort_}}) {
        if (table_->cellAtIndex(row)) table_->updateCellAtIndex(row);
    }
}

// `group` refers to the star or the sect member itself, so `ShowMarks` already draws the new
// state.
void CVQBoxSelStarWeapon::Toggle(std::uint8_t& group, int bit) {
    group ^= 1 << bit;
    ShowMarks();
    EnableButton(Root(), tag::kOk, group != 0);
}

void CVQBoxSelStarWeapon::ShowMarks() {
    MarkOptions(Root(), tag::kFirstStar, kMaxStar, star_bits_);
    MarkOptions(Root(), tag::kFirstSect, kSectCount, sect_bits_);
}

engine::TableCell* CVQBoxSelStarWeapon::tableCellAtIndex(VQUi::CVQTableView& table, int row) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kSortRowLayout);
    // The row number doubles as the sort code, both for the mark and for a touch. The names must
    // therefore follow `kSortById` in the text ids in the same order as the codes.
    SetLabelString(cell->Root(), tag::kSortName, GetLString(Text::kSortById + row));
    VisableNode(cell->Root(), tag::kSortMark, row == sort_);
    return cell;
}

}  // namespace VQBox
