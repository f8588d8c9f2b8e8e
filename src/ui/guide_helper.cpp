/*
 * Puts a guide overlay on show over a screen or box and takes it away again. Either kind is shown
 * through ShowOverlay, which notes where the skip and pointer were laid out, wires the buttons,
 * starts the pointer bobbing and schedules two repeating jobs on the overlay. One job rests the
 * controls under a message, the other keeps the skip clear of its surroundings. The task and step
 * flags are kept in CVQPublic.
 */
#include "ui/guide_helper.h"

#include <cmath>

#include "core/guide_task.h"
#include "core/vq_public.h"
#include "net/records.h"
#include "ui/boxes/modality.h"
#include "ui/guide_way_out.h"
#include "ui/ui_helper.h"

namespace VQUi {

using engine::Handler;
using engine::Node;
using engine::Point;
using engine::Rect;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kFirstShade = 4;
constexpr int kLastShade = 7;
constexpr int kPointer = 9;
constexpr int kLaidOut = 99;
}  // namespace tag

// The lower priority number gets a touch first. That keeps the target and the skip reachable while
// the blocker swallows the rest.
struct Control {
    int tag;
    int priority;
};

struct OverlayKind {
    Control blocker;
    Control skip;
    Control target;
};

// The two layouts swap tags 1 and 2, so showing an overlay with the wrong kind would put the
// blocker's empty handler on its target.
constexpr OverlayKind kSpotlight{.blocker = {1, -1000}, .skip = {3, -1001}, .target = {2, -10000}};
constexpr OverlayKind kPlainPointer{.blocker = {2, -1128}, .skip = {3, -1129}, .target = {1, -10128}};

constexpr int kOverlayZOrder = 9999;
constexpr int kLastGuidedLevel = 4;
constexpr float kBeatSeconds = 0.3f;
constexpr float kBobDistance = 15;
// How often the skip looks whether what has come up around it lies under it, and how long it takes the best place
// that it finds, while the screen around it is still filling in.
constexpr float kLookSeconds = 0.1f;
constexpr float kSettlingSeconds = 1.5f;

Node* ShowControl(Node& overlay, Control control, Handler handler) {
    engine::Button* button = CUiHelper::InitButton(&overlay, control.tag, std::move(handler));
    if (!button) return nullptr;
    button->setVisible(true);
    button->setTouchPriority(control.priority);
    return button;
}

Point BobReach(const Node& pointer) {
    return std::abs(pointer.rotation()) == 90 ? Point{0, kBobDistance} : Point{kBobDistance, 0};
}

// Where an overlay's skip and pointer stood as it was first shown. The game moves both, and an overlay may be hidden
// and shown again, so the overlay keeps this in a child that draws nothing.
class LaidOut : public Node {
public:
    LaidOut(Point skip, Point pointer) : skip_home(skip), pointer_rest(pointer) { setVisible(false); }

    const Point skip_home;
    const Point pointer_rest;
};

// Has to run before anything moves the skip or pointer, since the first call fixes both positions
// for good. A missing part is noted as the origin.
const LaidOut& LaidOutParts(Node& overlay, const OverlayKind& kind) {
    if (const auto* known = overlay.child<LaidOut>(tag::kLaidOut)) return *known;
    const Node* skip = overlay.childByTag(kind.skip.tag);
    const Node* pointer = overlay.childByTag(tag::kPointer);
    auto* laid_out = engine::make<LaidOut>(skip ? skip->position() : Point{}, pointer ? pointer->position() : Point{});
    overlay.addChild(laid_out, 0, tag::kLaidOut);
    return *laid_out;
}

// All that the pointer covers as it bobs, in the overlay's space.
Rect Sweep(const Node* pointer, Point rest) {
    if (!pointer) return {};
    const Rect now = pointer->boundingBox();
    const Point reach = BobReach(*pointer);
    // Moves the present box back to rest, then stretches it by the reach. A 40 by 40 box at (90,
    // 40), whose pointer has bobbed sideways from (100, 50) to (110, 50), gives (80, 40) with size
    // 55 by 40.
    return {now.origin + rest - pointer->position(), {now.size.width + reach.x, now.size.height + reach.y}};
}

void Bob(Node* pointer, Point rest) {
    if (!pointer) return;
    pointer->setVisible(true);
    if (pointer->hasRunningActions()) return;  // An overlay may be offered again while it shows.
    pointer->setPosition(rest);
    pointer->runAction(act::forever(
        act::sequence({act::moveTo(kBeatSeconds, rest + BobReach(*pointer)), act::moveTo(kBeatSeconds, rest)})));
}

// An overlay's controls outrank those of any box, which lets the guide lead on through a reveal. A message on top
// has to be answered, so they rest meanwhile.
void GiveWayToMessages(Node& overlay) {
    // Making an overlay invisible leaves this job scheduled, so a hidden one is passed over here.
    if (!overlay.isVisible()) return;
    const bool on_top = !VQBox::LiesUnderBox(overlay, VQBox::EBOX_TYPE::kMessage);
    for (Node* child : overlay.children()) {
        // The blocker is a button too and rests with the others, or it would hold back touches
        // meant for the message.
        auto* control = dynamic_cast<engine::Button*>(child);
        if (control && control->isTouchEnabled() != on_top) control->setTouchEnabled(on_top);
    }
}

// Returns the target.
Node* ShowOverlay(Node& overlay, const OverlayKind& kind, Handler on_target, Handler on_skip) {
    // Read before the overlay is made visible below; a second offer while it shows must not
    // restart the settling time.
    const bool anew = !overlay.isVisible();
    const LaidOut& laid_out = LaidOutParts(overlay, kind);
    overlay.setVisible(true);
    overlay.setZOrder(kOverlayZOrder);
    overlay.schedule("give way", [&overlay](float) { GiveWayToMessages(overlay); });
    ShowControl(overlay, kind.blocker, {});
    ShowControl(overlay, kind.skip, std::move(on_skip));
    Node* pointer = CUiHelper::Child(&overlay, tag::kPointer);
    Bob(pointer, laid_out.pointer_rest);

    Node* target = ShowControl(overlay, kind.target, std::move(on_target));
    // What lies around the overlay may still be filling in, so the skip looks again while it shows.
    if (anew) {
        const GuideParts parts{.blocker = kind.blocker.tag,
                               .skip = kind.skip.tag,
                               .first_shade = tag::kFirstShade,
                               .last_shade = tag::kLastShade,
                               .pointer = tag::kPointer,
                               .skip_home = laid_out.skip_home,
                               .pointer_sweep = Sweep(pointer, laid_out.pointer_rest)};
        PlaceWayOut(overlay, parts, Look::kFirst);
        // For the first 1.5 seconds a look may move the skip off writing; after that, writing
        // alone no longer drives it away.
        overlay.schedule(
            "keep the skip clear",
            [&overlay, parts, age = 0.f](float seconds) mutable {
                age += seconds;
                PlaceWayOut(overlay, parts, age < kSettlingSeconds ? Look::kSettling : Look::kSettled);
            },
            kLookSeconds);
    }
    if (!target) return nullptr;
    // When the overlay is offered again while it shows, the target is already blinking, and a
    // second blink would fight the first.
    target->stopAllActions();
    target->runAction(act::forever(act::sequence({act::fadeIn(kBeatSeconds), act::fadeOut(kBeatSeconds)})));
    return target;
}

// The four panels do not overlap: in a 960 by 640 space, a hole at (400, 200) of 100 by 50 leaves
// 960 by 200 below, 400 by 50 left, 460 by 50 right and 960 by 390 above.
void DimAround(Node& overlay, const Rect& hole, engine::Size whole) {
    const Rect shades[] = {
        {0, 0, whole.width, hole.bottom()},
        {0, hole.bottom(), hole.left(), hole.size.height},
        {hole.right(), hole.bottom(), whole.width - hole.right(), hole.size.height},
        {0, hole.top(), whole.width, whole.height - hole.top()},
    };
    for (int shade_tag = tag::kFirstShade; const Rect& place : shades) {
        // The tag moves on even when a panel is missing, which keeps the others matched to their
        // places.
        Node* shade = overlay.childByTag(shade_tag++);
        if (!shade) continue;
        shade->setScale(1);
        shade->setPosition(place.origin);
        shade->setContentSize(place.size);
    }
}

}  // namespace

void GuideHelper::SetXSGuide(int tag, int task, Node* parent, Handler on_target, Handler on_skip) {
    // Outside the task or above the last guided level, the overlay is left as it stands, not
    // hidden.
    if (CVQPublic::GetTaskId() != task || CVQPublic::GetUserInfo().level > kLastGuidedLevel) return;
    Node* overlay = CUiHelper::Child(parent, tag);
    if (!overlay) return;
    const Node* target = ShowOverlay(*overlay, kSpotlight, std::move(on_target), std::move(on_skip));
    // At scale 1, lengths in the overlay equal those in the parent, which lets the dimming combine
    // the target's box with the parent's size.
    overlay->setScale(1);
    if (Node* skip = overlay->childByTag(kSpotlight.skip.tag)) skip->setScale(1);
    if (target) DimAround(*overlay, target->boundingBox(), parent->contentSize());
}

void GuideHelper::SetXSGuide(int task, Node* parent, Handler on_target, Handler on_skip) {
    SetXSGuide(kFirstOverlay, task, parent, std::move(on_target), std::move(on_skip));
}

void GuideHelper::GetXSGuide(Node* parent, int tag, Handler on_target, Handler on_skip) {
    if (Node* overlay = CUiHelper::Child(parent, tag)) {
        ShowOverlay(*overlay, kPlainPointer, std::move(on_target), std::move(on_skip));
    }
}

void GuideHelper::ChangeTaskId(int from, int to) {
    if (CVQPublic::GetTaskId() == from) CVQPublic::SetTaskId(to);
}

void GuideHelper::HideTaskLayer(int task, Node* parent, int tag, bool hide) {
    if (task < 0 || task == CVQPublic::GetTaskId()) CUiHelper::VisableNode(parent, tag, !hide);
}

void GuideHelper::EndGuide(Node* parent) {
    // Stops at the first tag without a child: with 2000, 2001 and 2003 present, 2003 stays as it
    // is. A null parent skips the loop, yet the guide still ends.
    for (int tag = kFirstOverlay; parent && parent->childByTag(tag); ++tag) parent->childByTag(tag)->setVisible(false);
    CVQPublic::SetTaskId(guide_task::kDone);
}

void GuideHelper::SkipGuide(Node* parent, std::initializer_list<int> overlay_tags) {
    for (int tag : overlay_tags) CUiHelper::VisableNode(parent, tag, false);
    EndGuide(parent);
    ClearSteps();
}

// A step flag that is not in this list outlives a skipped guide.
void GuideHelper::ClearSteps() {
    for (auto set_step : {CVQPublic::SetTaskStep1, CVQPublic::SetTaskStep2, CVQPublic::SetTaskStep4,
                          CVQPublic::SetTaskStep5, CVQPublic::SetTaskStep6, CVQPublic::SetTaskStep3_1,
                          CVQPublic::SetTaskStep3_2, CVQPublic::SetTaskStep3_3, CVQPublic::SetTaskStep3_4,
                          CVQPublic::SetTaskStep3_5, CVQPublic::SetTaskStep3_6, CVQPublic::SetStepAddPartner}) {
        set_step(0);
    }
}

}  // namespace VQUi
