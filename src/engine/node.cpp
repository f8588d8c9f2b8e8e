/*
 * Keeps the scene tree and carries entering, leaving and drawing down through it. Adding a child
 * to a running node calls its onEnter(), and removing a running child calls onExit() before the
 * link is cut. Children stay sorted by z-order, which drawing relies on. Actions and scheduled
 * steps live in the director's scheduler, where a node only appends entries or marks its own as
 * stopped.
 */
#include "engine/node.h"

#include <numbers>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/layout.h"
#include "engine/scheduler.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Children may outlive the node when others hold them, and must not keep a pointer to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_order_, child->tag_);
}

void Node::addChild(Node* child, int z_order) {
    if (child) addChild(child, z_order, child->tag_);
}

void Node::addChild(Node* child, int z_order, int tag) {
    if (!child) return;
    // False keeps the child's actions and scheduled steps, so they carry on under the new parent.
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_order_ = z_order;
    child->tag_ = tag;
    insertSorted(child);
    if (running_) child->onEnter();
}

void Node::insertSorted(Node* child) {
    const auto z_of = [](const Node* node) { return node->z_order_; };
    // upper_bound() puts the child after siblings of equal z-order, so these are drawn in the
    // order they were added.
    children_.emplace(std::ranges::upper_bound(children_, child->z_order_, {}, z_of), child);
}

void Node::removeFromParent(bool clean_up) {
    if (!parent_) return;
    if (running_) onExit();
    if (clean_up) cleanUp();
    // Leaving runs callbacks, which may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren(bool clean_up) {
    for (Node* child : children()) {
        if (child->parent_ == this) child->removeFromParent(clean_up);
    }
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanUp();
}

std::vector<Node*> Node::children() const {
    return {children_.begin(), children_.end()};
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z_order) {
    z_order_ = z_order;
    if (!parent_) return;
    // The parent's list may hold the last reference, so this one keeps the node alive between the
    // erase and the insertion.
    const Ref<Node> self(this);
    std::erase(parent_->children_, this);
    parent_->insertSorted(this);
}

void Node::onEnter() {
    // Set first, so that a child added by a callback during the walk enters through addChild().
    // The walk is over a copy of the list, and each child is checked again before it enters.
    running_ = true;
    for (Node* child : children()) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : children()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // At 90 degrees the x axis becomes (0, -1), which is clockwise where y points up.
        transform.x_axis = Point{cosine, -sine} * scale_.x;
        transform.y_axis = Point{sine, cosine} * scale_.y;
    }
    const Point pivot = anchorInPoints();
    // Puts the pivot at position_, or at position_ plus the pivot when the anchor is ignored. With
    // pivot (50, 20), scale 2, no rotation and position (10, 10), the shift is (-90, -30) and the
    // pivot lands on (10, 10); with the anchor ignored, the shift is (-40, -10) and it lands on
    // (60, 30).
    transform.shift = position_ + ((ignores_anchor_ ? pivot : Point{}) - transform(pivot));
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::runAction(ActionPtr action) {
    if (!action) return;
    // Has to precede the new entry, which would otherwise be marked as stopped too. Running an
    // action again on the same node thus restarts it.
    stopAction(action);
    action->rewind();
    ever_scheduled_ = true;
    director().scheduler().actions_.push_back({this, std::move(action)});
}

void Node::stopAction(const ActionPtr& action) {
    if (!ever_scheduled_) return;
    for (auto& running : director().scheduler().actions_) {
        if (running.action == action && running.node == this) running.stopped = true;
    }
}

void Node::stopAllActions() {
    if (!ever_scheduled_) return;
    for (auto& running : director().scheduler().actions_) {
        if (running.node == this) running.stopped = true;
    }
}

bool Node::hasRunningActions() const {
    return std::ranges::any_of(director().scheduler().actions_,
                               [this](const auto& running) { return running.node == this && !running.stopped; });
}

void Node::schedule(std::string_view name, std::function<void(float)> step, float interval) {
    unschedule(name);
    ever_scheduled_ = true;
    director().scheduler().steps_.push_back({this, std::string(name), std::move(step), interval});
}

void Node::unschedule(std::string_view name) {
    for (auto& step : director().scheduler().steps_) {
        if (step.node == this && step.name == name) step.stopped = true;
    }
}

void Node::unscheduleAll() {
    if (!ever_scheduled_) return;
    for (auto& step : director().scheduler().steps_) {
        if (step.node == this) step.stopped = true;
    }
}

Timelines* Node::timelines() const {
    return static_cast<Timelines*>(timelines_.get());
}

void Node::setTimelines(Timelines* timelines) {
    timelines_ = timelines;
}

void Node::visit(DrawList& list, const DrawState& parent_state) {
    if (!visible_) return;
    // A shader set on this node serves it alone: children get inherited_shader, which is passed on
    // unchanged.
    const DrawState state{
        .transform = parent_state.transform * toParentTransform(),
        .color = color_,
        .opacity = parent_state.opacity * opacity_ / 255,
        .parent_opacity = parent_state.opacity,
        .brightness = parent_state.brightness,
        .shader = shader_ ? shader_ : parent_state.inherited_shader,
        .inherited_shader = parent_state.inherited_shader,
    };
    const Rect outer_clip = list.clip();
    // A nested clip can only narrow the outer one, which is restored after the children are drawn.
    if (const std::optional<Rect> clip = clipRect()) list.setClip(clip->intersection(outer_clip));
    drawWithChildren(list, state);
    list.setClip(outer_clip);
}

void Node::drawWithChildren(DrawList& list, const DrawState& state) {
    // Negative z-orders go beneath the node's own drawing, the rest above it. This walks children_
    // itself, not a copy, so drawing must not add or remove children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_order_ < 0; ++child) (*child)->visit(list, state);
    draw(list, state);
    for (; child != children_.end(); ++child) (*child)->visit(list, state);
}

Scene::Scene() {
    setContentSize(director().designSize());
}

}  // namespace engine
