/*
 * Builds the box from a layout that holds the captions of several button kinds, then strips it
 * down to those the flags ask for. The text is set after the box has been made, because SetText
 * works on the panel, label and scroll view that initLayer looks up. Texts given by number are
 * turned into strings and take the same path as the others.
 */
#include "ui/boxes/message_box.h"

#include <span>

#include "core/guide_task.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"

namespace VQBox {

using engine::Node;

namespace {

namespace tag {
constexpr int kPanel = 600;
constexpr int kGuide = 324;
// In the panel.
constexpr int kMenu = 100;
constexpr int kTitleBanner = 399;
constexpr int kTitle = 400;
constexpr int kText = 401;
constexpr int kCancelPlace = 600;
constexpr int kMiddlePlace = 601;
constexpr int kOkPlace = 602;
constexpr int kContentView = 6000;
// In the menu.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
}  // namespace tag

struct Caption {
    int flag;
    int tag;
};

constexpr Caption kOkCaptions[] = {{CVQBoxMessage::kOk, 200}, {CVQBoxMessage::kGo, 203}, {CVQBoxMessage::kSave, 204}};
constexpr Caption kCancelCaptions[] = {
    {CVQBoxMessage::kCancel, 201}, {CVQBoxMessage::kClose, 202}, {CVQBoxMessage::kDiscard, 205}};

// Guide step 5 on the way to the chess level: the box is to be declined, and has been.
constexpr int kStepDeclineBox = 4;
constexpr int kStepBoxDeclined = 5;

// Keeps the first caption that the flags ask for, if any, and removes the others.
Node* KeepCaption(Node* panel, std::span<const Caption> captions, int flags) {
    Node* kept = nullptr;
    for (const Caption& caption : captions) {
        Node* node = VQUi::CUiHelper::Child(panel, caption.tag);
        // For kOk | kGo, 0x09, caption 200 stays while 203 and 204 go. A requested caption that
        // the layout lacks leaves kept null, so a later requested one can still take its place.
        if (!kept && (flags & caption.flag)) {
            kept = node;
        } else if (node) {
            node->removeFromParent();
        }
    }
    return kept;
}

}  // namespace

CVQBoxMessage* CVQBoxMessage::Create(int buttons, OptionalText text, OptionalText title, bool no_animation) {
    auto* box = Make<CVQBoxMessage>(buttons, no_animation);
    if (box) box->SetText(title, text);
    return box;
}

CVQBoxMessage* CVQBoxMessage::Create(int buttons, Text text, Text title, bool no_animation) {
    auto* box = Make<CVQBoxMessage>(buttons, no_animation);
    if (box) box->SetText(title, text);
    return box;
}

bool CVQBoxMessage::initLayer() {
    if (!LoadLayout("messageLayer")) return false;
    panel_ = Child(Root(), tag::kPanel);
    text_label_ = InitLabel(panel_, tag::kText);
    content_view_ = InitScrollView(panel_, tag::kContentView);
    if (content_view_) content_view_->setTouchEnabled(false);
    if (!no_animation_) Root()->timelines()->play("scale");

    InitMenuItemEx(Child(panel_, tag::kMenu), tag::kOk, [this] { OnOkCallback(); });
    InitMenuItemEx(Child(panel_, tag::kMenu), tag::kCancel, [this] { OnCancelCallback(); });
    ArrangeButtons();
    OfferGuide();
    PlaySound(VQWav::SOUND_TYPE::kMessage);
    return true;
}

void CVQBoxMessage::ArrangeButtons() {
    Node* menu = Child(panel_, tag::kMenu);
    Node* ok = KeepCaption(panel_, kOkCaptions, buttons_);
    Node* cancel = KeepCaption(panel_, kCancelCaptions, buttons_);
    const auto place = [&](int item_tag, Node* caption, int place_beside_other) {
        VisableNode(menu, item_tag, caption != nullptr);
        if (!caption) return;
        // Both captions must be known before either is placed: with two, OK goes to 602 and cancel
        // to 600, but a lone one goes to the middle, 601. The menu item follows its caption, and
        // without a caption it is hidden.
        caption->setPosition(GetNodePosition(panel_, ok && cancel ? place_beside_other : tag::kMiddlePlace));
        SetNodePosition(menu, item_tag, caption->position());
    };
    place(tag::kOk, ok, tag::kOkPlace);
    place(tag::kCancel, cancel, tag::kCancelPlace);
}

void CVQBoxMessage::OfferGuide() {
    if (GetTaskId() != guide_task::kGoToChess || GetTaskStep5() != kStepDeclineBox) return;
    const auto decline = [this] {
        // The step moves from 4 to 5 before the callback closes the box and reports, so the
        // receiver of the report already finds the new step.
        SetTaskStep5(kStepBoxDeclined);
        OnCancelCallback();
    };
    GetXSGuide(Root(), tag::kGuide, decline, [this] { SkipGuide(Root(), {tag::kGuide}); });
}

void CVQBoxMessage::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(panel_, tag::kMenu));
    SetScrollViewTouchPriority(content_view_);
}

void CVQBoxMessage::SetText(Text title, Text text) {
    // The empty string still counts as a title: it clears the heading and hides the banner, where
    // an absent optional would leave both alone.
    SetText(title > Text{} ? GetLString(title) : "", GetLString(text));
}

void CVQBoxMessage::SetText(OptionalText title, OptionalText text) {
    if (title) {
        SetLabelString(panel_, tag::kTitle, *title);
        // No bare banner stands over a box without a heading.
        if (Node* banner = panel_ ? panel_->childByTag(tag::kTitleBanner) : nullptr)
            banner->setVisible(!title->empty());
    }
    if (!text_label_) return;
    text_label_->setVisible(text.has_value());
    if (!text) return;

    // A text that fits stands in the middle of the view.
    const float width = text_label_->dimensions().width;
    const float room = content_view_ ? content_view_->contentSize().height : 0;
    // Height 0 comes first so that the text's own height can be measured, also on a later call
    // when the label may still be stretched. With a room of 300, a text 120 high gets a label of
    // 300, and one 450 high keeps its height. Without a scroll view the room is 0 and nothing is
    // stretched.
    text_label_->setDimensions({width, 0});
    text_label_->setText(*text);
    if (text_label_->contentSize().height < room) text_label_->setDimensions({width, room});
    AddContent(text_label_);
}

void CVQBoxMessage::AddContent(Node* content) {
    // Touch is off from initLayer on and then follows what SetScrollContent returns for the latest
    // content.
    if (content && content_view_) content_view_->setTouchEnabled(SetScrollContent(content_view_, content));
}

}  // namespace VQBox
