// A page of the activity hub. The hub makes it when its entry is first chosen, hides it while another one is, and
// drops it on leaving. A page loads its layout in its constructor; the layout keeps to the room of <activity-page>.
#pragma once

#include "core/vq_public.h"
#include "engine/layer.h"
#include "net/frame.h"
#include "ui/boxes/box_delegate.h"
#include "ui/ui_helper.h"

namespace VQScene {

class CSceneActivity;

class ActivityPage : public engine::Layer, public VQUi::CUiHelper, public CVQPublic, public VQBox::CVQBoxDelegate {
public:
    // Each time the page's entry is chosen, the first included.
    virtual void OnShown() {}
    // While a page is busy, the hub's entries and its back button do not react.
    virtual bool IsBusy() const { return false; }
    // The hub is about to be left.
    virtual void OnLeave() {}
    // Every page that exists, shown or not, is offered each message before the frame. True: it goes no further.
    virtual bool GetGameData(VQMSG::Frame) { return false; }

protected:
    ActivityPage(CSceneActivity& hub, std::string_view layout) : hub_(hub), root_(GetLYOINode(layout)) {
        if (root_) addChild(root_, 0, kRootTag);
    }

    CSceneActivity& Hub() const { return hub_; }
    // Null when the layout is missing.
    engine::Node* Root() const { return root_; }

private:
    static constexpr int kRootTag = 100;

    CSceneActivity& hub_;
    engine::Weak<engine::Node> root_;
};

}  // namespace VQScene
