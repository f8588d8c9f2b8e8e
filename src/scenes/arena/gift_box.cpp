/*
 * Builds a scrolling list of the gifts for all ranks and keeps a countdown running with it.
 * Initialising loads the layout, wires the two buttons and hangs a title, a text and a rule for
 * each table row in one column, which is measured and then becomes the scroll view's content. The
 * OK button and the countdown are both drawn from `can_take_`, at the start and again on each
 * scheduled call. Nothing here sets that flag back to true, so a box whose gift was taken stays
 * disabled.
 */
#include "scenes/arena/gift_box.h"

#include <cmath>

#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "lib/clock.h"
#include "lib/log.h"
#include "state/player.h"

using engine::Node;
using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kList = 400;
constexpr int kCountdown = 409;
constexpr int kCancel = 1001;
constexpr int kOk = 1002;
}  // namespace tag

constexpr int kGiftHour = 20;
constexpr int kSecondsPerHour = 3600;

constexpr engine::Size kListSize{440, 430};
constexpr engine::Size kRuleSize{428, 10};
constexpr float kMargin = (kListSize.width - kRuleSize.width) / 2;
constexpr float kTitleIndent = 40;
constexpr float kFontSize = 22;
constexpr float kOverlap = 2;
constexpr std::string_view kRulePicture = "data/scene/lyoResources/sprite9/arenaLineSingle0l0001.png";

engine::Color ColorOfRow(int index) {
    if (index < 3) return {214, 146, 27};
    if (index < 6) return {28, 122, 81};
    return {182, 182, 182};
}

Node* Line(std::string_view text, int row_index, float x, float width) {
    auto* label = engine::make<engine::Label>(text, "", kFontSize);
    label->setDimensions({width, 0});
    label->setColor(ColorOfRow(row_index));
    label->setPosition({x, 0});
    return label;
}

Node* Rule() {
    Node* rule = engine::Sprite::fromFile(kRulePicture);
    if (!rule) return nullptr;
    rule->setScale(kRuleSize.width / rule->contentSize().width, kRuleSize.height / rule->contentSize().height);
    rule->setPosition({kMargin, 0});
    return rule;
}

// Hangs the children one under another, and makes the column as tall as they are.
void Stack(Node& column) {
    const auto step = [](const Node* line) { return std::ceil(line->boundingBox().size.height - kOverlap); };
    float top = kOverlap;
    for (const Node* line : column.children()) top += step(line);
    column.setContentSize({kListSize.width, top});
    for (Node* line : column.children()) {
        line->setAnchor({0, 1});
        line->setPosition({line->position().x, top});
        top -= step(line);
    }
}

}  // namespace

// From the gift hour on, the target is the next day's, hence the 24 more hours. At 19:59:30 one
// hour less 59 minutes and 30 seconds gives 00:00:30; at 20:00:00 the result is 24:00:00, not
// zero.
std::string CVQBoxLibao::TimeToNextGift(std::time_t now) {
    const std::tm local = VQLib::LocalTime(now);
    const int hours = (local.tm_hour < kGiftHour ? kGiftHour : kGiftHour + 24) - local.tm_hour;
    const int left = hours * kSecondsPerHour - local.tm_min * 60 - local.tm_sec;
    return VQLib::Format("%02d:%02d:%02d", left / kSecondsPerHour, left / 60 % 60, left % 60);
}

bool CVQBoxLibao::initLayer() {
    if (!LoadLayout("athleticsRewardNewLayer1")) return false;
    Node* menu = Child(Root(), tag::kMenu);
    InitMenuItemEx(menu, tag::kOk, [this] { OnOkCallback(); });
    InitMenuItemEx(menu, tag::kCancel, [this] { CloseAndReport(BoxCode::kCancel, userData()); });
    ListGifts();
    ShowState();
    // The elapsed time passed in is ignored. Each call reads the server's time afresh, so late
    // calls do not make the countdown drift.
    schedule("countdown", [this](float) { ShowState(); });
    return true;
}

void CVQBoxLibao::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
    SetScrollViewTouchPriority(list_);
}

void CVQBoxLibao::ListGifts() {
    auto* column = engine::make<Node>();
    for (int index = 0; const VQData::RankRewardRow& gift : GetData().rank_rewards->Rows()) {
        column->addChild(Line(gift.title, index, kTitleIndent, 0));
        column->addChild(Line(gift.text, index, kMargin, kRuleSize.width));
        column->addChild(Rule());
        ++index;
    }
    Stack(*column);

    list_ = engine::make<engine::ScrollView>(kListSize);
    list_->setDirection(engine::ScrollView::Direction::kVertical);
    list_->setPosition(GetNodePosition(Root(), tag::kList));
    Root()->addChild(list_);
    SetScrollContent(list_, column);
}

void CVQBoxLibao::ShowState() const {
    EnableMenuItem(Child(Root(), tag::kMenu), tag::kOk, can_take_);
    SetLabelString(Root(), tag::kCountdown, can_take_ ? "00:00:00" : TimeToNextGift(GetPlayer().GetServerTime()));
}

void CVQBoxLibao::OnOkCallback() {
    // The flag falls and the button is disabled before the report goes out, so that a second press
    // does not report the same gift while the box stays open.
    can_take_ = false;
    ShowState();
    Report(BoxCode::kOk, userData());
}

void CVQBoxLibao::scrollViewDidScroll(engine::ScrollView& view) {
    VQLib::Log("scrollViewDidScroll");
    const float page = view.contentSize().height;
    // Without this, an empty view would divide by zero below.
    if (page <= 0) return;
    const float nearest = std::round(view.contentOffset().y / page) * page;
    view.container()->setPosition({view.contentOffset().x, std::max(nearest, view.minContainerOffset().y)});
}
