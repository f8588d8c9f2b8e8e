#include "scenes/core/notice_list.h"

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

constexpr float kRowGap = 8;
constexpr float kTitleDrop = 40;  // Below the row's top.
constexpr float kContentDrop = 62;

std::string MarkKey(uint32_t id) {
    return fmt::format("notice_{}", id);
}

// As tall as its text needs; null when the layout is unusable.
Node* MakeRow(const VQMSG::MSG_NOTICE_ADD_R& notice, NoticeList::Look look) {
    Node* row = Ui::GetLYOINode("announcementItem");
    engine::Label* title = Ui::InitLabel(row, tag::kTitle);
    engine::Label* content = Ui::InitLabel(row, tag::kContent);
    Node* plate = Ui::Child(row, tag::kPlate);
    if (!title || !content || !plate) return nullptr;

    title->setText(notice.title.View());
    content->setText(notice.content.View());
    content->setDimensions({content->contentSize().width, content->contentSize().height + 1});

    const float height = content->contentSize().height + title->contentSize().height + look.padding;
    row->setContentSize({row->contentSize().width, height});
    plate->setContentSize(row->contentSize());
    plate->setVisible(look.on_plates);
    title->setPosition({title->position().x, height - kTitleDrop});
    content->setPosition({content->position().x, height - kContentDrop});
    return row;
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

void NoticeList::ShowIn(engine::ScrollView* view, Look look) {
    view_ = view;
    look_ = look;
    if (view) view->setDirection(engine::ScrollView::Direction::kVertical);
    LayOut();
}

void NoticeList::Add(const VQMSG::MSG_NOTICE_ADD_R& notice) {
    MarkSeen(notice.id);
    const bool is_new = notices_.insert_or_assign(static_cast<int>(notice.id), notice).second;
    if (is_new) LayOut();
}

void NoticeList::LayOut() {
    if (!view_) return;
    Node* container = view_->container();
    container->removeAllChildren();

    // Rows stack upwards, so the last one comes first.
    float y = 0;
    for (const auto& [id, notice] : notices_ | std::views::reverse) {
        Node* row = MakeRow(notice, look_);
        if (!row) continue;
        row->setPosition({0, y});
        container->addChild(row);
        y += row->contentSize().height + kRowGap;
    }
    container->setContentSize({view_->contentSize().width, std::max(0.f, y - kRowGap)});
    view_->setContentOffset({0, view_->minContainerOffset().y});
}

}  // namespace VQScene
