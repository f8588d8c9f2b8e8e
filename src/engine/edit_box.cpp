/*
 * Shows the committed text and the input method's unfinished text as one line in a child label,
 * with a caret after it, and reports edits to a delegate. Whether a box is being edited is not
 * stored in the box: the director's text_focus_ holds the one with the focus, and editing begins
 * and ends by changing it. Changes to the text or the password mode end in refresh, directly or
 * through compose, which brings label and caret in line.
 */
#include "engine/edit_box.h"

#include "engine/director.h"
#include "lib/utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 16;
constexpr float kLargestFontSize = 28;
constexpr float kBlinkSeconds = 0.5f;

int characterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) VQLib::TakeCharacter(text);
    return count;
}

}  // namespace

EditBox::EditBox(Size size, Node* background) {
    Node::setContentSize(size);
    Layer::setTouchEnabled(true);
    setIgnoresAnchor(false);
    if (background) {
        background->setContentSize(size);
        background->setAnchor({});
        background->setPosition({});
        Node::addChild(background, -1, kNoTag);
    }

    label_ = make<Label>("", "", std::min(kLargestFontSize, size.height * 0.55f));
    label_->setAnchor({0, 0.5});
    addChild(label_);
    caret_ = make<ColorLayer>();
    caret_->setContentSize({2, label_->fontSize()});
    caret_->setVisible(false);
    addChild(caret_);
    refresh();
}

// Unlike insert, this neither applies max_length_ nor calls textChanged.
void EditBox::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void EditBox::setPassword(bool password) {
    password_ = password;
    refresh();
}

bool EditBox::isEditing() const {
    return director().textFocus() == this;
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    // The other box ends first, so its delegate hears of the end before this one's hears of the
    // beginning.
    if (EditBox* other = director().textFocus()) other->endEditing();
    director().text_focus_ = this;
    caret_->runAction(
        act::forever(act::sequence({act::show(), act::wait(kBlinkSeconds), act::hide(), act::wait(kBlinkSeconds)})));
    if (delegate_) delegate_->editingBegan(*this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // The focus goes before the delegate is called, so isEditing is already false when
    // editingEnded starts.
    director().text_focus_ = nullptr;
    caret_->stopAllActions();
    caret_->setVisible(false);
    compose({});
    if (delegate_) delegate_->editingEnded(*this);
    // Checked again, because the weak delegate_ may have been cleared during the first call.
    if (delegate_) delegate_->editingReturned(*this);
}

void EditBox::insert(std::string_view text) {
    // Room is counted in characters, not bytes, and the skipped characters use none of it.
    for (int room = max_length_ - characterCount(text_); room > 0 && !text.empty();) {
        const std::string_view before = text;
        const char32_t character = VQLib::TakeCharacter(text);
        if (character < ' ' || character == VQLib::kReplacementCharacter) continue;
        text_ += before.substr(0, before.size() - text.size());
        --room;
    }
    // Drops the unfinished text and refreshes, so the label shows the new text_.
    compose({});
    if (delegate_) delegate_->textChanged(*this);
}

void EditBox::compose(std::string_view unfinished) {
    unfinished_ = unfinished;
    refresh();
}

void EditBox::deleteBackward() {
    // While the input method is composing, the key is its own.
    if (text_.empty() || !unfinished_.empty()) return;
    text_.resize(VQLib::CutAtCharacter(text_, text_.size() - 1).size());
    refresh();
    if (delegate_) delegate_->textChanged(*this);
}

bool EditBox::touchBegan(const Touch& touch) {
    return covers(touch.location) && isReachable(touch);
}

void EditBox::touchEnded(const Touch& touch) {
    if (covers(touch.location)) beginEditing();
}

void EditBox::onExit() {
    if (isEditing()) director().text_focus_ = nullptr;
    Layer::onExit();
}

void EditBox::draw(DrawList&, const DrawState&) {
    label_->setColor(color());
    caret_->setColor(color());
}

void EditBox::refresh() {
    const std::string shown = text_ + unfinished_;
    label_->setText(password_ ? std::string(characterCount(shown), '*') : shown);

    // A text longer than the box keeps its end in view.
    const Size size = contentSize();
    const float width = label_->contentSize().width;
    // In a box 200 wide, a text of 100 starts at min(16, 84) = 16; one of 300 starts at -116 and
    // so ends at 184, 16 short of the edge.
    const float left = std::min(kPadding, size.width - kPadding - width);
    label_->setPosition({left, size.height / 2});
    caret_->setPosition({left + width + 1, (size.height - caret_->contentSize().height) / 2});
}

}  // namespace engine
