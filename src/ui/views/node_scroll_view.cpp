/*
 * Lays nodes end to end along the scroll axis and records in `slots_` where each one starts and
 * ends. Insertions and removals all finish in `update`, which sizes the nodes, rebuilds the slots
 * if asked, and derives the content size from them, in that order. Snapping, touch lookup and the
 * slide actions read the slots of the last layout, so an action has to be made while that layout
 * still matches the nodes. A touch picks its node when the finger goes down, and the delegate
 * hears of it on release.
 */
#include "ui/views/node_scroll_view.h"

#include <algorithm>

#include "ui/clean_up.h"

namespace VQUi {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
using engine::Size;
namespace act = engine::act;

namespace {

constexpr float kCloseGapSeconds = 0.2f;
constexpr float kShiftSeconds = 0.1f;

}  // namespace

CVQScrollViewEx* CVQScrollViewEx::create(Size view_size, Node* container) {
    auto* view = engine::make<CVQScrollViewEx>();
    view->initWithViewSize(view_size, container);
    view->setDirection(Direction::kHorizontal);
    // The view is its own scroll delegate; this is how the end of a scroll reaches
    // `scrollViewDidScrollEnd`.
    view->setDelegate(view);
    view->update(true);
    return view;
}

bool CVQScrollViewEx::containNode(const Node* node) const {
    return std::ranges::find(nodes_, node, &engine::Ref<Node>::get) != nodes_.end();
}

void CVQScrollViewEx::insertNode(Node* node, int index) {
    // A node can be in the list only once, and null never gets in, which lets `containNode` answer
    // false for null.
    if (!node || index < 0 || containNode(node)) return;
    // An index past the end appends: 9 in a list of three becomes 3.
    nodes_.insert(nodes_.begin() + std::min(index, nodeCount()), node);
    addChild(node);
    update(true);
}

void CVQScrollViewEx::removeNode(Node* node, bool relayout) {
    if (!containNode(node)) return;
    // Both the parent and the list let go of the node below, so this comes first, while it is
    // still held.
    engine::keepForFrame(node);
    node->removeFromParent();
    std::erase(nodes_, node);
    update(relayout);
}

void CVQScrollViewEx::removeNode(std::span<const int> indices, bool relayout) {
    std::vector<Node*> leaving;
    // Indices are turned into nodes before anything is removed, since each removal shifts those
    // behind it. Taking 0 and 1 out of A, B, C one by one would remove A and C. Indices out of
    // range yield null and are ignored.
    for (int index : indices) leaving.push_back(getNode(index));
    for (Node* node : leaving) removeNode(node, relayout);
}

void CVQScrollViewEx::removeAllNodes() {
    RemoveAllChildren(getContainer(), false);
    nodes_.clear();
    update(true);
}

Point CVQScrollViewEx::onAxis(float distance) const {
    return isHorizontal() ? Point{distance, 0} : Point{0, distance};
}

void CVQScrollViewEx::update(bool relayout) {
    updateChildrenSize();
    // Without a relayout the slots stay as they were, so the content keeps its length and the gap
    // stays open.
    if (relayout) updateChildrenPositions();
    updateContentSize();
}

void CVQScrollViewEx::updateChildrenSize() {
    // The setters only store their values, which take effect at the next insertion or removal.
    if (!has_fixed_size_) return;
    for (Node* node : nodes_) node->setContentSize(fixed_size_);
}

void CVQScrollViewEx::updateChildrenPositions() {
    slots_.Clear();
    for (Node* node : nodes_) {
        // The total before the append is where this slot starts, and the total after it is where
        // it ends. Nodes 100 and 50 long start at 0 and 100 in a row.
        const float start = slots_.Total();
        slots_.Append(along(has_fixed_size_ ? fixed_size_ : node->contentSize()));
        // In a column, nodes of their own size hang from the top of their slot.
        node->setPosition(onAxis(isHorizontal() || has_fixed_size_ ? start : slots_.Total()));
    }
}

void CVQScrollViewEx::updateContentSize() {
    const Size view = getViewSize();
    const Size content = isHorizontal() ? Size{slots_.Total(), view.height} : Size{view.width, slots_.Total()};
    setContentSize(nodes_.empty() ? Size{} : content);
    setContentOffset({});
}

ActionPtr CVQScrollViewEx::removeNodeAction(std::span<const int> indices) const {
    engine::Actions slides;
    // Counts the nodes that stay, and so gives each its future index. With index 1 leaving four
    // nodes of 100, the third slides from 200 to 100 and the fourth from 300 to 200; the first
    // gets no action.
    int new_index = 0;
    for (int index = 0; index < nodeCount(); ++index) {
        if (std::ranges::find(indices, index) != indices.end()) continue;
        if (new_index != index) {
            const ActionPtr slide = act::sequence({act::moveTo(0, onAxis(slots_.Start(index))),
                                                   act::moveTo(kCloseGapSeconds, onAxis(slots_.Start(new_index)))});
            slides.push_back(act::on(nodes_[index], slide));
        }
        ++new_index;
    }
    return act::spawn(std::move(slides));
}

ActionPtr CVQScrollViewEx::moveBehindNodeAction(int index) const {
    if (!getNode(index)) return nullptr;
    engine::Actions slides;
    for (int behind = index + 1; behind < nodeCount(); ++behind) {
        // To a fixed place, since a relayout may put the node there while it slides.
        const Point place = nodes_[behind]->position() - Point{getNodeSize(index), 0};
        slides.push_back(act::on(nodes_[behind], act::moveTo(kShiftSeconds, place)));
    }
    return act::spawn(std::move(slides));
}

ActionPtr CVQScrollViewEx::moveNodeInView(int index, Point* shift) const {
    if (!getNode(index)) return nullptr;
    // The offset turns negative as the content scrolls forward, hence the sign.
    const float scrolled = -along(getContentOffset());
    const float before_view = scrolled - slots_.Start(index);
    const float beyond_view = slots_.Start(index + 1) - scrolled - along(getViewSize());
    if (before_view <= 0 && beyond_view <= 0) return nullptr;

    // In a view of 300 scrolled by 100, a node from 350 to 450 sticks out by 50, so the content
    // moves by -50. A node cut off at both ends is aligned by its start.
    const Point move = onAxis(before_view > 0 ? before_view : -beyond_view);
    if (shift) *shift = move;
    return act::on(getContainer(), act::moveBy(kShiftSeconds, move));
}

void CVQScrollViewEx::scrollViewDidScrollEnd(CVQScrollView&) {
    if (nodes_.empty()) return;
    const float scrolled = -along(getContentOffset());
    const float start = slots_.Start(std::min(slots_.Nearest(scrolled), nodeCount() - 1));
    // An offset already on a start is left alone, so the scroll begun here does not cause another
    // when it ends there.
    if (start != scrolled) setContentOffset(onAxis(-start), true);
}

bool CVQScrollViewEx::touchBegan(const engine::Touch& touch) {
    if (!CVQScrollView::touchBegan(touch)) return false;
    const int index = slots_.At(along(getContainer()->toLocal(touch.location))).value_or(-1);
    touched_node_ = getNode(index);
    // This overwrites the node's user data, so nodes in this view cannot keep a value of their own
    // there.
    if (touched_node_) touched_node_->setUserData(index);
    return true;
}

void CVQScrollViewEx::touchEnded(const engine::Touch& touch) {
    // The node may have moved up or gone while the finger was down.
    const auto touched =
        std::ranges::find(nodes_, std::exchange(touched_node_, nullptr).get(), &engine::Ref<Node>::get);
    // The index is looked up afresh: a node pressed at 2 is reported as 1 if one before it was
    // removed meanwhile.
    if (touched != nodes_.end() && node_delegate_ && IsInValidRect(touch)) {
        node_delegate_->OnNodeTouch(*this, static_cast<int>(touched - nodes_.begin()));
    }
    CVQScrollView::touchEnded(touch);
}

}  // namespace VQUi
