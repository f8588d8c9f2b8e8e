// A modal layer that is simpler than a dialog box: it has a fixed touch priority and one content node, and takes
// every touch from the moment `setVisible` shows it.
#pragma once

#include "core/vq_public.h"
#include "ui/ui_helper.h"

namespace VQUi {

class CUiDialog : public engine::Layer, public CVQPublic {
public:
    explicit CUiDialog(int touch_priority) { Layer::setTouchPriority(touch_priority); }

    // The dialog takes the node's size.
    void AddDialogNode(engine::Node* node);
    // A touch has ended outside the content.
    virtual void OnDlgOutMsg() {}

    static engine::Button* InitButton(engine::Node* parent, int tag, engine::Handler handler, int priority);
    static void InitButtonEx(engine::Node* parent, int tag, engine::Handler handler, int priority);
    static engine::EditBox* InitEditBox(engine::Node* parent, int tag) { return CUiHelper::InitEditBox(parent, tag); }

    void setVisible(bool visible) override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

private:
    engine::Weak<engine::Node> content_;
};

}  // namespace VQUi
