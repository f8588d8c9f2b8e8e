// A scroll view that owns a row (or a column) of nodes, snaps to the nearest one and reports which one was touched.
#pragma once

#include <span>
#include <vector>

#include "ui/views/scroll_view.h"
#include "ui/views/slots.h"

namespace VQUi {

class CVQScrollViewEx;

class CVQScrollExViewDelegate : public virtual engine::Tracked {
public:
    // Also comes at the end of a drag; `WasDragged` tells the two apart.
    virtual void OnNodeTouch(CVQScrollViewEx&, int /*index*/) {}
};

class CVQScrollViewEx : public CVQScrollView, public CVQScrollViewDelegate {
public:
    // Horizontal.
    static CVQScrollViewEx* create(engine::Size view_size, engine::Node* container = nullptr);

    void setNodeTouchDelegate(CVQScrollExViewDelegate* delegate) { node_delegate_ = delegate; }

    // While enabled, every node is given this size.
    void setNodeFixedSize(engine::Size size) { fixed_size_ = size; }
    engine::Size getNodeFixedSize() const { return fixed_size_; }
    void enabledNodeFixedSize(bool enabled) { has_fixed_size_ = enabled; }
    bool isNodeFixedSizeenabled() const { return has_fixed_size_; }

    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    engine::Node* getNode(int index) const { return index >= 0 && index < nodeCount() ? nodes_[index].get() : nullptr; }
    bool containNode(const engine::Node* node) const;
    // Along the axis.
    float getNodeSize(int index) const { return getNode(index) ? slots_.Length(index) : 0; }
    engine::Node* GetContainer() const { return getContainer(); }

    // Every change scrolls back to the first node. Without `relayout` the others keep their places.
    void addNode(engine::Node* node) { insertNode(node, nodeCount()); }
    void insertNode(engine::Node* node, int index);
    void removeNode(engine::Node* node, bool relayout);
    void removeNode(std::span<const int> indices, bool relayout);
    void removeNodeAtIndex(int index, bool relayout) { removeNode(getNode(index), relayout); }
    void removeAllNodes();

    // These actions may run on any node. Each is null when nothing would move.
    // Slides the nodes that stay into the gaps. Make it before the removal.
    engine::ActionPtr removeNodeAction(std::span<const int> indices) const;
    engine::ActionPtr moveBehindNodeAction(int index) const;
    // Scrolls until the whole node shows, and tells by how much.
    engine::ActionPtr moveNodeInView(int index, engine::Point* shift = nullptr) const;

    void scrollViewDidScrollEnd(CVQScrollView&) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    bool isHorizontal() const { return getDirection() == Direction::kHorizontal; }
    float along(engine::Point point) const { return isHorizontal() ? point.x : point.y; }
    float along(engine::Size size) const { return isHorizontal() ? size.width : size.height; }
    engine::Point onAxis(float distance) const;
    void update(bool relayout);
    void updateChildrenSize();
    void updateChildrenPositions();
    void updateContentSize();

    std::vector<engine::Ref<engine::Node>> nodes_;
    Slots slots_;
    engine::Size fixed_size_;
    bool has_fixed_size_ = false;
    engine::Weak<engine::Node> touched_node_;
    engine::Weak<CVQScrollExViewDelegate> node_delegate_;
};

}  // namespace VQUi
