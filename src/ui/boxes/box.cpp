/*
 * Places a pop-up in the scene: its drawing order, its touch priority and the way it closes. On
 * entering, a box first rises above its siblings' layout, then derives its priority from the chain
 * of parents, which is not known at creation. The priorities of its controls are offsets from that
 * number. Results go to a weakly held delegate, and a report without one is dropped.
 */
#include "ui/boxes/box.h"

#include <algorithm>

#include "net/network.h"
#include "ui/boxes/message_box.h"
#include "ui/boxes/modality.h"

namespace VQBox {

using engine::Node;
namespace act = engine::act;

namespace {

constexpr int kPriorityPerLevel = -129;
// The menus and lists of a box reach a little beyond one level, so a box right inside it starts this much further.
constexpr int kPastParentsControls = -3;
constexpr float kMenuDelaySeconds = 0.5f;

// Layouts lift marks and labels by a few steps. Whatever lies higher, such as a guide, is meant to cover boxes.
constexpr int kHighestLayoutZOrder = 9;

// With siblings at 3, 9 and 20, a box at 0 ends at 9. A box with a negative order stays where it
// is.
void RiseAboveLayout(Node& box) {
    if (!box.parent() || box.zOrder() < 0) return;
    for (const Node* sibling : box.parent()->children()) {
        const int z_order = sibling->zOrder();
        if (z_order > box.zOrder() && z_order <= kHighestLayoutZOrder) box.setZOrder(z_order);
    }
}

}  // namespace

void CVQBox::exit() {
    RemoveAllChildren(this, true);
}

void CVQBox::onEnter() {
    RiseAboveLayout(*this);
    Layer::onEnter();
    initPriority();
}

void CVQBox::initPriority() {
    priority_ = kPriorityPerLevel;
    // A box whose parent is the topmost node gets -258, and a box right inside it -387. The inner
    // one listens at -390, just ahead of the outer box's scroll views at -389.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) priority_ += kPriorityPerLevel;
    setTouchPriority(priority_ + (dynamic_cast<CVQBox*>(parent()) ? kPastParentsControls : 0));
    setTouchEnabled(true);
}

void CVQBox::SetPriorityOf(Node* control, int priority) {
    if (auto* layer = dynamic_cast<Layer*>(control)) layer->setTouchPriority(priority);
}

void CVQBox::SetMenuTouchPriority(Node* menu) {
    if (!menu) return;
    // The box may be gone before the wait ends, hence the weak reference.
    const auto serve_menu = [box = engine::Weak<CVQBox>(this), menu] {
        if (box) box->DelaySetMenuPriority(menu);
    };
    menu->runAction(act::sequence({act::wait(kMenuDelaySeconds), act::call(serve_menu)}));
}

bool CVQBox::IsCovered() const {
    return LiesUnderBox(*this);
}

bool CVQBox::touchBegan(const engine::Touch& touch) {
    if (IsCovered()) return false;
    OnTouch(touch);
    return true;
}

Node* CVQBox::LoadLayout(std::string_view name) {
    root_ = GetLYOINode(name);
    addChild(root_);
    return root_;
}

void CVQBox::Report(BoxCode code, const BoxData& data) {
    if (delegate_) delegate_->OnBoxData(*this, code, data);
}

void CVQBox::CloseAndReport(BoxCode code, const BoxData& data) {
    exit();
    Report(code, data);
}

void CVQBox::ReportAndClose(BoxCode code, const BoxData& data) {
    Report(code, data);
    exit();
}

// An immediate exit would come too early when called from `initLayer`: the box has no parent yet,
// and `Open` would still add it.
void CVQBox::ExitOnceAdded() {
    setVisible(false);
    runAction(act::call([this] { exit(); }));
}

void CVQBox::SendData(VQMSG::Frame frame) const {
    if (auto* connection = GetTCPGame()) connection->Send(frame);
}

void CVQBox::MessageBox(Text text) {
    Open(CVQBoxMessage::Create(CVQBoxMessage::kOk, GetLString(text)), this);
}

}  // namespace VQBox
