/*
 * Moves a container under a clipped view by drags, flings, timed glides and zoom. The container's
 * position is the offset, and the delegate hears of the steps made by moveContent and by glides. A
 * finger goes from touchBegan through touchMoved and drag to liftFinger, which hands on to
 * flingStep or relocateContainer. A new offset or glide first goes through stopMoving, so that a
 * fling and a glide don't pull at the container together. The limits depend on view size, content
 * size and zoom, so updateInset follows a change of these.
 */
#include "ui/views/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "ui/clean_up.h"
#include "ui/ui_helper.h"

namespace VQUi {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Touch;
namespace act = engine::act;

namespace {

constexpr std::string_view kFlingStep = "fling";
// In inches, so that a drag begins after the same finger travel on screens of different density.
constexpr float kDragThresholdInches = 7.f / 160;
constexpr float kOvershoot = 0.2f;  // Of the view's size.
constexpr float kRestingSpeed = 1;  // Points per frame.
constexpr int kLatestPriority = engine::Menu::kDefaultPriority - 1;

void PlaceByCorner(Node& node) {
    node.setIgnoresAnchor(false);
    node.setAnchor({});
}

bool IsInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

CVQScrollView* CVQScrollView::create(Size view_size, Node* container) {
    auto* view = engine::make<CVQScrollView>();
    view->initWithViewSize(view_size, container);
    return view;
}

CVQScrollView::~CVQScrollView() {
    // The glide runs on the container and its callbacks use this view, so it must not outlive the
    // view.
    if (glide_) container_->stopAction(glide_);
}

void CVQScrollView::initWithViewSize(Size view_size, Node* container) {
    // The base method sets the view's own size. The override would resize the container, which
    // isn't there yet, and setContainer needs the view size for the limits.
    Layer::setContentSize(view_size);
    setContainer(container ? container : engine::make<engine::Layer>());
    container_->setPosition({});
    setSwallowsTouches(false);
    setTouchPriority(kLatestPriority);
    setTouchEnabled(true);
}

void CVQScrollView::FillPlaceholder(Node* parent, int placeholder_tag) {
    Node* placeholder = CUiHelper::Child(parent, placeholder_tag);
    if (!placeholder) return;
    setViewSize(placeholder->contentSize());
    placeholder->addChild(this);
}

void CVQScrollView::setContainer(Node* container) {
    if (!container) return;
    if (container_ && container_ != container) {
        stopMoving();
        RemoveAllChildren(container_, true);
    }
    // Set before addChild, which tells the container from ordinary content by this field.
    container_ = container;
    addChild(container);
    updateInset();
}

void CVQScrollView::addChild(Node* child, int z_order, int tag) {
    if (!child) return;
    PlaceByCorner(*child);
    if (child == container_) {
        Layer::addChild(child, z_order, tag);
    } else {
        container_->addChild(child, z_order, tag);
    }
}

void CVQScrollView::setContentSize(Size size) {
    container_->setContentSize(size);
    updateInset();
}

void CVQScrollView::setViewSize(Size size) {
    Layer::setContentSize(size);
    updateInset();
}

bool CVQScrollView::isNodeVisible(const Node& node) const {
    const float zoom = getZoomScale();
    return Rect{-getContentOffset() / zoom, getViewSize() * (1 / zoom)}.intersects(node.boundingBox());
}

void CVQScrollView::setContentPaused(bool paused) {
    container_->setPaused(paused);
    for (Node* child : container_->children()) child->setPaused(paused);
}

int CVQScrollView::getScriptHandler(int event_kind) const {
    const auto found = script_handlers_.find(event_kind);
    return found == script_handlers_.end() ? 0 : found->second;
}

std::optional<Rect> CVQScrollView::clipRect() const {
    if (!clipping_) return std::nullopt;
    const Rect view = getViewRect();
    // The right and top edges stay in place: with left 100, width 200 and margin 10 the clip runs
    // from 90 to 300.
    const Rect clip{view.left() - clip_margin_, view.bottom() - clip_margin_, view.size.width + clip_margin_,
                    view.size.height + clip_margin_};
    if (!clips_one_axis_ || direction_ == Direction::kBoth) return clip;
    const Size screen = engine::director().designSize();
    return direction_ == Direction::kHorizontal ? Rect{clip.left(), 0, clip.size.width, screen.height}
                                                : Rect{0, clip.bottom(), screen.width, clip.size.height};
}

// Offsets

Point CVQScrollView::Limits::clamp(Point offset) const {
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

Point CVQScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    return {getViewSize().width - content.width * container_->scaleX(),
            getViewSize().height - content.height * container_->scaleY()};
}

// Content that is smaller than the view rests at its left and top edges.
CVQScrollView::Limits CVQScrollView::restingLimits() const {
    const Point least = minContainerOffset();
    const Point most = maxContainerOffset();
    // Keeps least from exceeding most, which std::clamp requires. For a view of 200 and content of
    // 100 the minimum offset is 100, so x is held at 0 and y at 100, where the content's top meets
    // the view's.
    return {{std::min(least.x, most.x), least.y}, {most.x, std::max(least.y, most.y)}};
}

void CVQScrollView::updateInset() {
    const Limits resting = restingLimits();
    const Point overshoot{std::abs(getViewSize().width) * kOvershoot, std::abs(getViewSize().height) * kOvershoot};
    insets_ = {resting.least - overshoot, resting.most + overshoot};
}

Point CVQScrollView::alongDirection(Point move) const {
    return {direction_ == Direction::kVertical ? 0 : move.x, direction_ == Direction::kHorizontal ? 0 : move.y};
}

void CVQScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kGlideSeconds);
    stopMoving();
    moveContent(offset);
}

void CVQScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    stopMoving();
    const auto glide = [this, from = getContentOffset(), offset](float share) {
        // Written straight to the container, so a glide may pass the limits even where bouncing is
        // off.
        container_->setPosition(from * (1 - share) + offset * share);
        if (delegate_) delegate_->scrollViewDidScroll(*this);
    };
    glide_ = act::sequence({act::tween(seconds, 0, 1, glide), act::call([this] { stoppedAnimatedScroll(); })});
    container_->runAction(glide_);
}

void CVQScrollView::stoppedAnimatedScroll() {
    // Cleared before the delegate is told, since a new glide begun in that call would be forgotten
    // if this came later.
    glide_ = nullptr;
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void CVQScrollView::moveContent(Point offset) {
    container_->setPosition(bounceable_ ? offset : restingLimits().clamp(offset));
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void CVQScrollView::stopMoving() {
    unschedule(kFlingStep);
    // Movement halted in mid-drag still has to be settled when the finger lifts. Movement halted
    // at other times, as by a new offset, does not.
    unsettled_ = touch_moved_;
    if (glide_) container_->stopAction(std::exchange(glide_, nullptr));
}

void CVQScrollView::relocateContainer(bool animated) {
    unsettled_ = false;
    const Point offset = getContentOffset();
    const Point inside = restingLimits().clamp(offset);
    // An axis that the view doesn't scroll keeps its offset, even outside the limits.
    const Point target{direction_ == Direction::kVertical ? offset.x : inside.x,
                       direction_ == Direction::kHorizontal ? offset.y : inside.y};
    if (target != offset) {
        setContentOffset(target, animated);
    } else if (delegate_) {
        delegate_->scrollViewDidScrollEnd(*this);
    }
}

// Zoom

void CVQScrollView::setZoomLimits(float least, float most) {
    min_scale_ = least;
    max_scale_ = std::max(least, most);
}

void CVQScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, kGlideSeconds);
    scale = std::clamp(scale, min_scale_, max_scale_);
    if (scale == getZoomScale()) return;

    const Point centre = touch_length_ > 0 ? touch_point_ : getViewSize().center();
    // The content point under the pinch, or under the view's centre, which is to stay there. With
    // the centre at 100, offset -100 and zoom 1 it is 200, so zoom 2 needs the offset 100 - 400 =
    // -300.
    const Point held = (centre - getContentOffset()) / getZoomScale();
    container_->setScale(scale);
    updateInset();
    if (delegate_) delegate_->scrollViewDidZoom(*this);
    moveContent(centre - held * scale);
}

void CVQScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0) return setZoomScale(scale);
    runAction(act::tween(seconds, getZoomScale(), scale, [this](float step) { setZoomScale(step); }));
}

// Touches

void CVQScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // touchBegan refuses fingers while touch_moved_ is set, so a drag cut off here would otherwise
    // block the next one.
    if (!enabled) forgetTouches();
}

void CVQScrollView::setTouchPriority(int priority) {
    Layer::setTouchPriority(std::min(priority, kLatestPriority));
}

void CVQScrollView::onExit() {
    forgetTouches();
    Layer::onExit();
}

void CVQScrollView::forgetTouches() {
    touches_.clear();
    dragging_ = touch_moved_ = false;
    touch_length_ = 0;
}

bool CVQScrollView::touchBegan(const Touch& touch) {
    // Once a drag has begun no finger may join it, so it never turns into a pinch.
    if (touches_.size() > 2 || touch_moved_ || !IsInValidRect(touch) || !isReachable(touch)) return false;
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        // Only the fling is stopped, and not through stopMoving, which would clear unsettled_
        // here. A finger that catches a fling and lifts again thus still gets the content
        // relocated.
        unschedule(kFlingStep);
        dragging_ = true;
        touch_point_ = toLocal(touch.location);
        scroll_distance_ = {};
        drag_start_offset_ = getContentOffset();
    } else if (touches_.size() == 2) {
        // The finger left over from a pinch then does not drag.
        dragging_ = false;
        touch_point_ = toLocal((touches_[0].location + touches_[1].location) / 2);
        // Divided by the zoom, so that the ratio in touchMoved is the new zoom itself. Fingers 100
        // apart at zoom 2 give 50, and spread to 150 they give zoom 3.
        touch_length_ = pinchLength() / getZoomScale();
    }
    return true;
}

void CVQScrollView::touchMoved(const Touch& touch) {
    const auto held = std::ranges::find(touches_, touch.id, &Touch::id);
    if (!move_enabled_ || !isVisible() || held == touches_.end()) return;
    *held = touch;
    if (touches_.size() == 1 && dragging_) {
        drag(touch);
    } else if (touches_.size() == 2 && touch_length_ > 0) {
        setZoomScale(pinchLength() / touch_length_);
    }
}

void CVQScrollView::drag(const Touch& touch) {
    const Point point = toLocal(touch.location);
    Point move = alongDirection(point - touch_point_);
    if (!touch_moved_) {
        const engine::Director& director = engine::director();
        if (move.length() * director.viewScale() / director.dpi() < kDragThresholdInches) return;
        // Set before stopMoving, which copies it into unsettled_. The travel up to the threshold
        // is then dropped, so the content doesn't jump.
        touch_moved_ = true;
        move = {};
        stopMoving();
    }
    // Kept up to date outside the view too, or the content would jump when the finger came back
    // in.
    touch_point_ = point;
    if (!IsInValidRect(touch)) return;
    scroll_distance_ = move;
    moveContent(getContentOffset() + move);
    if (WasDragged()) releasePressedControls(touch);
}

// A button travels with the finger that drags it, and would otherwise fire when that finger lifts.
void CVQScrollView::releasePressedControls(const Touch& touch) {
    for (Layer* layer : engine::director().touches().claimants(touch.id)) {
        const bool is_control = dynamic_cast<engine::Menu*>(layer) || dynamic_cast<engine::Button*>(layer);
        if (!is_control || !IsInside(layer, container_)) continue;
        layer->touchCancelled(touch);
        layer->setTouchEnabled(false);  // Ends its claim on the touch.
        layer->setTouchEnabled(true);
    }
}

void CVQScrollView::liftFinger(const Touch& touch, bool may_fling) {
    if (std::erase_if(touches_, [&](const Touch& held) { return held.id == touch.id; }) == 0) return;
    if (!touches_.empty()) return;
    const bool flings = may_fling && touch_moved_;
    forgetTouches();
    if (flings) {
        schedule(kFlingStep, [this](float) { flingStep(); });
    } else if (unsettled_) {
        relocateContainer(true);
    }
}

void CVQScrollView::flingStep() {
    const Point free = getContentOffset() + scroll_distance_;
    // How far the limits push the step back, zero inside them. At offset 30 with a limit of 40 and
    // a step of 20 this is -10, so the content stops at 40, and relocateContainer then brings it
    // to rest.
    const Point held_back = alongDirection((bounceable_ ? insets_ : restingLimits()).clamp(free) - free);
    scroll_distance_ = scroll_distance_ * fling_factor_;
    moveContent(free + held_back);

    const bool slow = std::abs(scroll_distance_.x) <= kRestingSpeed && std::abs(scroll_distance_.y) <= kRestingSpeed;
    if (slow || held_back != Point{}) {
        unschedule(kFlingStep);
        relocateContainer(true);
    }
}

}  // namespace VQUi
