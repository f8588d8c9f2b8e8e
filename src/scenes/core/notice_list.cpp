/*
 * Keeps the notices by id and lays them out as rows of varying height in a scroll view. LayOut
 * measures each notice and records its place; in recycled mode it then keeps only enough row nodes
 * to cover the view. Scrolling refills those nodes from the recorded places, so places_ and the
 * container's children must stay in the same bottom-to-top order.
 */
#include "scenes/core/notice_list.h"

#include <algorithm>
#include <ranges>

#include "engine/director.h"
#include "engine/settings.h"
#include "ui/ui_helper.h"

namespace VQScene {

using engine::Node;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kTitle = 101;
constexpr int kContent = 102;
constexpr int kPlate = 300;
}  // namespace tag

constexpr int kSpareRows = 2;
constexpr float kRowGap = 8;
constexpr float kTitleDrop = 40;  // Below the row's top.
constexpr float kContentDrop = 62;

std::string MarkKey(uint32_t id) {
    return fmt::format("notice_{}", id);
}

// Makes the row as tall as its text needs, and returns that height; 0 when the layout is unusable.
float FillRow(Node* row, const VQMSG::MSG_NOTICE_ADD_R& notice, NoticeList::Look look) {
    engine::Label* title = Ui::InitLabel(row, tag::kTitle);
    engine::Label* content = Ui::InitLabel(row, tag::kContent);
    Node* plate = Ui::Child(row, tag::kPlate);
    if (!title || !content || !plate) return 0;

    title->setText(notice.title.View());
    // Keeps the width but drops the height left by an earlier text, since a recycled row is filled
    // repeatedly and must be measured afresh.
    content->setDimensions({content->dimensions().width, 0});
    content->setText(notice.content.View());
    content->setDimensions({content->contentSize().width, content->contentSize().height + 1});

    const float height = content->contentSize().height + title->contentSize().height + look.padding;
    row->setContentSize({row->contentSize().width, height});
    plate->setContentSize(row->contentSize());
    plate->setVisible(look.on_plates);
    // Positions count from the bottom, so they depend on the new height: in a row of 200 the title
    // sits at 160 and the content at 138.
    title->setPosition({title->position().x, height - kTitleDrop});
    content->setPosition({content->position().x, height - kContentDrop});
    return height;
}

}  // namespace

bool NoticeList::IsSeen(uint32_t id) {
    return engine::director().settings().getBool(MarkKey(id));
}

void NoticeList::MarkSeen(uint32_t id) {
    engine::Settings& settings = engine::director().settings();
    settings.setBool(MarkKey(id), true);
    settings.flush();
}

void NoticeList::ShowIn(engine::ScrollView* view, Look look, Rows rows) {
    view_ = view;
    look_ = look;
    rows_ = rows;
    // Only recycled rows need to hear of scrolling; otherwise every row already exists.
    if (view) view->setDelegate(rows == Rows::kRecycled ? this : nullptr);
    if (view) view->setDirection(engine::ScrollView::Direction::kVertical);
    LayOut();
}

void NoticeList::Add(const VQMSG::MSG_NOTICE_ADD_R& notice) {
    MarkSeen(notice.id);
    // A known id has its notice overwritten without a new layout, so its row keeps the old text
    // and height until it is next filled.
    const bool is_new = notices_.insert_or_assign(static_cast<int>(notice.id), notice).second;
    if (is_new) LayOut();
}

void NoticeList::LayOut() {
    if (!view_) return;
    Node* container = view_->container();
    container->removeAllChildren();
    places_.clear();

    // Rows stack upwards, so the last one comes first.
    float y = 0;
    float least_height = view_->contentSize().height;
    for (const auto& [id, notice] : notices_ | std::views::reverse) {
        Node* row = Ui::GetLYOINode("announcementItem");
        const float height = FillRow(row, notice, look_);
        // A row that could not be filled gets neither a node nor a place, which keeps the two
        // sequences in step.
        if (height == 0) continue;
        row->setPosition({0, y});
        container->addChild(row);
        places_.push_back({id, y});
        y += height + kRowGap;
        least_height = std::min(least_height, height);
    }
    if (rows_ == Rows::kRecycled) {
        // Reckons with the shortest row, the worst case: a view of 500 and a least height of 120
        // give 4 + 2 = 6 nodes.
        const auto kept = static_cast<int>(view_->contentSize().height / std::max(least_height, 1.f)) + kSpareRows;
        const std::vector<Node*> rows = container->children();
        // Only nodes go; the places of all notices remain for scrolling.
        for (Node* row : rows | std::views::drop(kept)) row->removeFromParent();
    }
    // No gap follows the topmost row. Without rows this would be -8, hence the maximum.
    container->setContentSize({view_->contentSize().width, std::max(0.f, y - kRowGap)});
    view_->setContentOffset({0, view_->minContainerOffset().y});
}

void NoticeList::scrollViewDidScroll(engine::ScrollView& view) {
    const std::vector<Node*> rows = view.container()->children();
    if (rows.empty()) return;

    const auto above_edge = std::ranges::upper_bound(places_, -view.contentOffset().y, {}, &Place::y);
    // Stepping back from the first place above the view's lower edge gives the row that crosses
    // it: with places at 0, 108 and 216 and the edge at 150, that is 108. The clamp leaves a place
    // for each node, so with 10 places and 6 nodes the first index is at most 4.
    auto place = std::clamp(above_edge, places_.begin() + 1, places_.end() - std::ssize(rows) + 1) - 1;
    for (Node* row : rows) {
        // Exact comparison works because positions are copied from the places; rows already there
        // are not filled again.
        if (row->position().y != place->y) {
            FillRow(row, notices_.at(place->notice_id), look_);
            row->setPosition({0, place->y});
        }
        ++place;
    }
}

}  // namespace VQScene
