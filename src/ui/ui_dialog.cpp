/*
 * Ties a dialog's touches to its visibility and reports those that end outside its content.
 */
#include "ui/ui_dialog.h"

namespace VQUi {

void CUiDialog::AddDialogNode(Node* node) {
    if (!node) return;
    content_ = node;
    addChild(node);
    setContentSize(node->contentSize());
}

engine::Button* CUiDialog::InitButton(Node* parent, int tag, engine::Handler handler, int priority) {
    engine::Button* button = CUiHelper::InitButton(parent, tag, std::move(handler));
    // `touchBegan` claims whatever reaches the dialog, so the button has to come before it in
    // priority.
    if (button) button->setTouchPriority(priority);
    return button;
}

void CUiDialog::InitButtonEx(Node* parent, int tag, engine::Handler handler, int priority) {
    InitButton(parent, tag, std::move(handler), priority);
}

void CUiDialog::setVisible(bool visible) {
    Layer::setVisible(visible);
    setTouchEnabled(visible);
}

void CUiDialog::touchEnded(const engine::Touch& touch) {
    // Compared in the content's own space, so its position and scale are allowed for.
    if (content_ && !engine::Rect{{}, contentSize()}.contains(content_->toLocal(touch.location))) OnDlgOutMsg();
}

}  // namespace VQUi
