// The base of every pop-up: a full-screen layer that takes all touches but those of its own controls, and reports one
// result to its delegate.
//
//     static GiftBox* Create(int gift_id) { return Make<GiftBox>(gift_id); }
//
//     bool GiftBox::initLayer() {
//         if (!LoadLayout("giftLayer")) return false;
//         InitMenuItemEx(Child(Root(), tag::kMenu), tag::kOk, [this] { CloseAndReport(BoxCode::kOk, gift_id_); });
//         return true;
//     }
//
//     void GiftBox::initPriority() {
//         CVQBox::initPriority();
//         SetMenuTouchPriority(Child(Root(), tag::kMenu));
//     }
//
//     VQBox::Open(GiftBox::Create(id), parent, this);
#pragma once

#include "core/vq_public.h"
#include "engine/layer.h"
#include "ui/boxes/box_delegate.h"
#include "ui/guide_helper.h"
#include "ui/ui_helper.h"

namespace VQBox {

class CVQBox : public engine::Layer, public VQUi::CUiHelper, public VQUi::GuideHelper, public CVQPublic {
public:
    virtual int operator()(int, int) { return 1; }
    // Closes the box. It and its members last until the frame ends.
    virtual void exit();
    virtual EBOX_TYPE GetType() const { return EBOX_TYPE::kOther; }
    virtual void SetDelegate(CVQBoxDelegate* delegate) { delegate_ = delegate; }
    CVQBoxDelegate* GetDelegate() const { return delegate_; }
    // A screen may offer a message to its box first. Not 0: the box has consumed it.
    virtual int OnGameData(VQMSG::Frame) { return 0; }

    // Lower priorities are served first. All follow from the box's depth, so they hold from `initPriority` on.
    // Each setter ignores null and whatever is not a layer.
    int GetPriority() const { return priority_; }
    int GetLayerTouchPriority() const { return touchPriority() - 1; }
    int GetButtonTouchPriority() const { return priority_ - 129; }
    int GetMenuTouchPriority() const { return priority_ - 130; }
    int GetScrollViewTouchPriority() const { return priority_ - 131; }
    void SetLayerTouchPriority(engine::Node* layer) const { SetPriorityOf(layer, GetLayerTouchPriority()); }
    void SetButtonTouchPriority(engine::Node* button) const { SetPriorityOf(button, GetButtonTouchPriority()); }
    void SetScrollViewTouchPriority(engine::Node* view) const { SetPriorityOf(view, GetScrollViewTouchPriority()); }
    // Takes effect half a second later, so that a double tap cannot answer the box unread.
    void SetMenuTouchPriority(engine::Node* menu);

    void SendData(VQMSG::Frame frame) const;
    // Opens a message with one button inside this box.
    void MessageBox(Text text);

    // False, for the box and all in it, while another box lies on top.
    bool IsInValidRect(const engine::Touch&) const override { return !IsCovered(); }
    bool touchBegan(const engine::Touch& touch) override;

protected:
    // A new box, or null when its `initLayer` fails.
    template <class Box, class... Args>
    static Box* Make(Args&&... args) {
        Box* box = engine::make<Box>(std::forward<Args>(args)...);
        return static_cast<CVQBox*>(box)->initLayer() ? box : nullptr;
    }

    // Loads the layout and wires the controls.
    virtual bool initLayer() { return true; }
    // Runs when the box enters the running scene. An override calls this one, then sets its controls' priorities.
    virtual void initPriority();
    // A finger has landed beside the box's controls.
    virtual void OnTouch(const engine::Touch&) {}
    void onEnter() override;

    // Adds a layout to the box and makes it the root. Null when it is missing.
    engine::Node* LoadLayout(std::string_view name);
    engine::Node* Root() const { return root_; }

    void Report(BoxCode code, const BoxData& data = {});
    void CloseAndReport(BoxCode code, const BoxData& data = {});
    void ReportAndClose(BoxCode code, const BoxData& data = {});
    // For a box with nothing to show: it stays unseen, and exits once its opener has added it and named a delegate.
    void ExitOnceAdded();

    static void SetPriorityOf(engine::Node* control, int priority);

private:
    void DelaySetMenuPriority(engine::Node* menu) const { SetPriorityOf(menu, GetMenuTouchPriority()); }
    bool IsCovered() const;

    engine::Weak<CVQBoxDelegate> delegate_;
    engine::Weak<engine::Node> root_;
    int priority_ = 0;
};

// Shows a box that has just been created, unless that failed, and returns it.
template <class Box>
Box* Open(Box* box, engine::Node* parent, CVQBoxDelegate* delegate = nullptr, int z_order = 0) {
    if (!box || !parent) return box;
    if (delegate) box->SetDelegate(delegate);
    parent->addChild(box, z_order);
    return box;
}

}  // namespace VQBox
