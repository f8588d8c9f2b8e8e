/*
 * Builds a finished row for each VIP level and lends them to the table's cells. MakeRow works
 * upward from the bottom: the lines of privileges, the heading above them, and last the
 * background, once the height is known. Enter makes the rows before ShowLayout, because loading
 * the table asks for their number and sizes. They stay in rows_ until Leave, so scrolling does not
 * build them again.
 */
#include "scenes/shop/vip_privileges.h"

#include "data/data_manager.h"
#include "data/shop_tables.h"

namespace VQScene {

using engine::Label;
using engine::Node;
using engine::Point;
using engine::Size;
using engine::Sprite;

namespace {

namespace tag {
constexpr int kFirstRow = 1000;
}  // namespace tag

constexpr std::string_view kSheet = "data/scene/lyoResources/shopVIP.plist";
constexpr float kFontSize = 24;
constexpr engine::Color kLineColor{168, 152, 131};
constexpr engine::Color kThresholdColor{254, 200, 92};
constexpr float kRowWidth = 586;
constexpr float kLineWidth = 546;
constexpr float kMargin = 20;
constexpr float kLineGap = 1;
constexpr float kHeadingGap = 10;
constexpr float kRowGap = 8;

constexpr Point kBottomLeft{0, 0};
constexpr Point kBottomRight{1, 0};
constexpr Point kTopLeft{0, 1};

// Returns the child's size; none for a child that is missing.
Size Place(Node& parent, Node* child, Point anchor, Point position, int z_order = 0) {
    // A missing picture counts as 0 by 0, so what stands beside it moves up and callers need no
    // check of their own.
    if (!child) return {};
    child->setAnchor(anchor);
    child->setPosition(position);
    parent.addChild(child, z_order);
    return child->contentSize();
}

// Hangs a ticked line for each sentence from the block's origin, and returns their height.
float AddLines(Node& block, std::string_view privileges) {
    float height = 0;
    for (const std::string_view sentence : SplitSentences(privileges)) {
        Sprite* tick = VQUi::CUiHelper::GetSpriteByPlist(kSheet, "VIP_tick_sprite.png");
        const float indent = Place(block, tick, kTopLeft, {0, -height}).width;
        auto* line = engine::make<Label>(sentence, "", kFontSize);
        line->setColor(kLineColor);
        // Only the width is fixed. The height depends on how the text wraps and is read back
        // through Place.
        line->setDimensions({kLineWidth, 0});
        height += Place(block, line, kTopLeft, {indent, -height}).height + kLineGap;
    }
    return height;
}

// The level on the left and what it takes on the right. Returns the height.
float AddHeading(Node& row, const VQData::VipRow& level, float bottom) {
    const Size word =
        Place(row, VQUi::CUiHelper::GetSpriteByPlist(kSheet, "Item_VIP.png"), kBottomLeft, {kMargin, bottom});
    // The number starts 3 to the right of the word: after one 50 wide, at 20 + 50 + 3 = 73.
    const Point number_place{kMargin + word.width + 3, bottom - 2};
    Place(row, engine::BitmapLabel::create(std::to_string(level.level), "data/scene/lyoResources/MainNewVipCount.fnt"),
          kBottomLeft, number_place);

    const std::string text = CVQPublic::GetLString(Text::kVipThreshold, level.recharge);
    auto* threshold = engine::make<Label>(text, "helveticaNeue-Medium", kFontSize);
    threshold->setColor(kThresholdColor);
    // Anchored at its right edge, at 586 - 20 = 566, so a longer text grows to the left.
    Place(row, threshold, kBottomRight, {kRowWidth - kMargin, number_place.y + 6});
    return word.height;
}

void AddBackground(Node& row, Size size) {
    const Sprite* picture = Sprite::fromFile("data/scene/lyoResources/sprite9/commonBg0l0010.png");
    if (!picture) return;
    auto* plate = engine::make<engine::NineSlice>(picture->frame(), engine::Insets{kMargin, kMargin, kMargin, kMargin});
    plate->setContentSize(size);
    // Added last, when the row's height is known, so it needs the order -1 to lie behind the text.
    Place(row, plate, kBottomLeft, {}, -1);
}

Node* MakeRow(const VQData::VipRow& level) {
    auto* row = engine::make<Node>();
    auto* lines = engine::make<Node>();
    const float lines_top = kMargin + AddLines(*lines, level.privileges);
    // The block's origin is its top, as the lines hang below it. With 87 of lines it goes to 20 +
    // 87 = 107, and they reach down to the margin at 20.
    Place(*row, lines, kBottomLeft, {kMargin, lines_top});
    const float heading_bottom = lines_top + kHeadingGap;
    // Continuing with 107: the heading starts at 117, and if it is 30 high the row's background
    // comes to 117 + 30 + 20 = 167.
    const float height = heading_bottom + AddHeading(*row, level, heading_bottom) + kMargin;
    AddBackground(*row, {kRowWidth, height});
    // The table takes the row's height from this size, so the 8 above the background become the
    // gap between rows.
    row->setContentSize({kRowWidth, height + kRowGap});
    return row;
}

}  // namespace

// The results are views into the text, which must outlive them. An empty text gives none, a full
// stop at the end adds no empty sentence, and two in a row give an empty one between them.
std::vector<std::string_view> SplitSentences(std::string_view text) {
    constexpr std::string_view kFullStop = "。";
    std::vector<std::string_view> sentences;
    while (!text.empty()) {
        sentences.push_back(text.substr(0, text.find(kFullStop)));
        // Cuts off the sentence with its stop, 3 bytes long in UTF-8. For "A。B" it removes 4 bytes
        // and leaves "B"; that has no stop, so the limit cuts 1 byte instead of 4 and the loop
        // ends.
        text.remove_prefix(std::min(text.size(), sentences.back().size() + kFullStop.size()));
    }
    return sentences;
}

int CShopVIPPrerogativeFun::Enter(const EnterData& data) {
    VipScreen::Enter(data);
    for (const int level : GetData().vip_levels->GetVipIdV()) {
        // A level without data is skipped, so a row's index need not match its level.
        if (const VQData::VipRow* row = GetData().vip_levels->GetData(level)) rows_.emplace_back(MakeRow(*row));
    }
    ShowLayout("shopVIPPrerogativefunc");
    return 1;
}

int CShopVIPPrerogativeFun::Leave() {
    // Enter only appends, so without this a second visit would list the levels twice.
    rows_.clear();
    return VipScreen::Leave();
}

engine::TableCell* CShopVIPPrerogativeFun::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    engine::TableCell* cell = table.EmptyCell();
    // The same node is added whenever its index comes into view, which relies on the cell that
    // held it before having let it go.
    cell->addChild(rows_[index].get(), 0, tag::kFirstRow + index);
    return cell;
}

}  // namespace VQScene
