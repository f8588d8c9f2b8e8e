/*
 * Holds a container node inside a view of fixed size and drags it with the finger. A touch that
 * begins on the view stores its local position, a move adds the difference to the container's
 * position, and the result is clamped before the delegate hears of it.
 */
#include "engine/scroll_view.h"

namespace engine {

ScrollView::ScrollView(Size view_size) : container_(make<Node>()) {
    Node::setContentSize(view_size);
    Layer::setTouchEnabled(true);
    setSwallowsTouches(false);
    setIgnoresAnchor(false);
    setAnchor({});
    container_->setContentSize(view_size);
    addChild(container_);
}

Point ScrollView::minContainerOffset() const {
    const Size content = container_->contentSize();
    return {contentSize().width - content.width, contentSize().height - content.height};
}

void ScrollView::setContentOffset(Point offset) {
    // Content smaller than the view rests at its top-left corner.
    const Point least = minContainerOffset();
    // For content 300 wide in a view 200 wide, x stays within -100 and 0. The order of min and max
    // settles smaller content: at 100 wide the least x is +100, and the outer min still gives 0,
    // while y ends at its positive least value, which keeps the top edges together.
    container_->setPosition({std::min(std::max(offset.x, least.x), 0.f), std::max(std::min(offset.y, 0.f), least.y)});
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!covers(touch.location) || !isReachable(touch)) return false;
    last_touch_ = toLocal(touch.location);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    const Point now = toLocal(touch.location);
    Point move = now - std::exchange(last_touch_, now);
    if (direction_ == Direction::kVertical) move.x = 0;
    if (direction_ == Direction::kHorizontal) move.y = 0;
    setContentOffset(contentOffset() + move);
}

}  // namespace engine
