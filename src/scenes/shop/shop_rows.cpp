/*
 * Fills the tagged parts of a row for a tab, a recharge product or an item. What stays the same
 * for tabs and recharges is set up once, while cell.IsNew(), and the rest is written on each call
 * because a reused cell still holds what it last showed. Rows for goods have no such preparation:
 * they share their table with unfilled rows, so both functions set the varying parts themselves.
 */
#include "scenes/shop/shop_rows.h"

#include "core/vq_public.h"
#include "state/back_item.h"
#include "ui/reward_slot.h"
#include "ui/ui_helper.h"

namespace VQScene {

using engine::Node;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kHeld = 101;
constexpr int kGoldMark = 200;
constexpr int kSilverMark = 201;
constexpr int kArrow = 202;
constexpr int kPriceTag = 203;
constexpr int kFirstFrame = 250;
constexpr int kLastFrame = 256;
// The category uses 400 and 401 again for its own parts. They are kept apart by where the lookup
// starts: at the row here, at the category node there.
constexpr int kPrice = 400;
constexpr int kDescription = 401;
constexpr int kName = 403;
constexpr int kCategory = 404;
constexpr int kIcon = 600;
constexpr int kShine = 601;

// In the category.
constexpr int kCategoryName = 400;
constexpr int kMottos = 401;  // One for each kind, tagged with it.
}  // namespace tag

constexpr float kMoneyPriceX = 580;
constexpr float kRechargeTextRise = 9;
constexpr float kHeldPadding = 18;

void SetPicture(Node* row, std::string_view name) {
    Ui::SetImageHelper(row, tag::kIcon, fmt::format("data/scene/images/produce/{}.png", name));
}

void SetTexts(Node* row, std::string_view name, std::string_view description, std::string_view price) {
    Ui::SetLabelBMFontString(row, tag::kName, name);
    Ui::SetLabelString(row, tag::kDescription, description);
    Ui::SetLabelString(row, tag::kPrice, price);
    // Without a price the tag behind it goes too, and it returns when the cell is reused for
    // something that has one.
    Ui::VisableNode(row, tag::kPriceTag, !price.empty());
}

void SetHeld(Node* row, int count) {
    auto* badge = Ui::Child<engine::Button>(row, tag::kHeld);
    if (!badge) return;
    badge->setVisible(count > 0);
    badge->setTitle(std::to_string(count));
    // Must follow setTitle, since the width is measured from the new number: a title 22 wide gives
    // a badge of 22 + 18 = 40. The height is kept.
    badge->setContentSize({badge->title()->contentSize().width + kHeldPadding, badge->contentSize().height});
}

std::string_view PictureOf(const VQData::RechargeRow& product) {
    if (product.item_id == item_id::kMonthCard) return "monthCar";
    // Products other than the two cards share one picture.
    return product.item_id == item_id::kSeasonCard ? "quarterCar" : "shop1";
}

// Meant to run once for a cell. The description's new height and position are worked out from its
// present ones, so a second run would start from values already changed.
void PrepareRechargeRow(Node* row) {
    for (const int part : {tag::kGoldMark, tag::kSilverMark, tag::kHeld}) Ui::VisableNode(row, part, false);
    Ui::SetNodePosition(row, tag::kPrice, {kMoneyPriceX, Ui::GetNodePosition(row, tag::kPrice).y});
    if (engine::Label* text = Ui::InitLabel(row, tag::kDescription)) {
        // Makes room for three lines: a label 24 high becomes 72 high.
        text->setDimensions({text->dimensions().width, 3 * text->dimensions().height});
        text->setPosition(text->position() + engine::Point{0, kRechargeTextRise});
    }
    VQUi::SetGoodsShine(row, tag::kShine, "yuanbao");
}

void PrepareCategoryRow(Node* row) {
    using namespace tag;
    for (const int part : {kName, kDescription, kPrice, kPriceTag, kGoldMark, kSilverMark, kHeld})
        Ui::VisableNode(row, part, false);
    for (const int part : {kCategory, kArrow}) Ui::VisableNode(row, part, true);
    VQUi::SetGoodsShine(row, tag::kShine, "shopitemlight");
}

}  // namespace

void ShowCategoryRow(VQUi::LayoutCell& cell, const VQData::ShopTabRow& tab, int index) {
    Node* row = cell.Root();
    if (cell.IsNew()) PrepareCategoryRow(row);
    SetPicture(row, tab.picture);
    // Row 0 passes 1, so the colours count from 1.
    Ui::SetColor(row, tag::kFirstFrame, tag::kLastFrame, index + 1);
    Node* category = Ui::Child(row, tag::kCategory);
    Ui::SetLabelString(category, tag::kCategoryName, tab.name);
    if (const Node* mottos = Ui::Child(category, tag::kMottos)) {
        // A motto's tag is the kind it belongs to, so the one for this tab is left showing, or
        // none if the kind has no motto.
        for (Node* motto : mottos->children()) motto->setVisible(motto->tag() == tab.sells);
    }
}

void ShowRechargeRow(VQUi::LayoutCell& cell, const VQData::RechargeRow& product, bool grey) {
    Node* row = cell.Root();
    if (cell.IsNew()) PrepareRechargeRow(row);
    SetPicture(row, PictureOf(product));
    SetTexts(row, product.name, product.description, fmt::format("￥{}", product.price));
    // Set both ways on each call, as the cell may still be grey from a card it showed before.
    Ui::SetNodeGray(row, grey);
}

void ShowGoodsRow(VQUi::LayoutCell& cell, const VQData::ItemRow& goods, const VQData::Prices& prices) {
    Node* row = cell.Root();
    // The first price above zero counts, in the order gold, silver, points: gold 0, silver 300 and
    // points 50 show 300. If none is above zero the text is empty, and SetTexts hides the price
    // tag.
    const int price = prices.gold > 0 ? prices.gold : prices.silver > 0 ? prices.silver : prices.points;
    Ui::SetItemIcon_S(row, tag::kIcon, goods.id);
    SetTexts(row, goods.name, goods.description, price > 0 ? std::to_string(price) : "");
    Ui::VisableNode(row, tag::kGoldMark, prices.gold > 0);
    // The marks follow the same order as the price, so they never show together, and a price in
    // points shows neither.
    Ui::VisableNode(row, tag::kSilverMark, prices.gold <= 0 && prices.silver > 0);
    SetHeld(row, CVQPublic::GetBackItem().GetItemNun(goods.id));
    VQUi::SetGoodsShine(row, tag::kShine, goods.animation);
}

// A cell can pass from ShowGoodsRow to this function within one table. A part that is newly set
// there has to be cleared here as well.
void ShowUnfilledRow(VQUi::LayoutCell& cell, int goods_id) {
    Node* row = cell.Root();
    Ui::SetItemIcon_S(row, tag::kIcon, goods_id);
    SetTexts(row, "", "", "");
    for (const int part : {tag::kGoldMark, tag::kSilverMark, tag::kHeld}) Ui::VisableNode(row, part, false);
    VQUi::SetGoodsShine(row, tag::kShine, "");
}

}  // namespace VQScene
