// A plain clipped view whose content is dragged within its limits, and the cell that table views are made of.
#pragma once

#include "engine/layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate : public virtual Tracked {
public:
    virtual void scrollViewDidScroll(ScrollView&) {}
};

// Its own content size is the size of the view; what scrolls goes into `container()`, which the caller sizes.
class ScrollView : public Layer {
public:
    enum class Direction { kHorizontal, kVertical, kBoth };

    explicit ScrollView(Size view_size);

    Node* container() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Point contentOffset() const { return container_->position(); }
    void setContentOffset(Point offset);
    // The view's size less the content's: as an offset, its y shows the top of the content.
    Point minContainerOffset() const;

    bool IsInValidRect(const Touch& touch) const override { return covers(touch.location); }
    std::optional<Rect> clipRect() const override { return worldBox(); }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    Ref<Node> container_;
    Weak<ScrollViewDelegate> delegate_;
    Direction direction_ = Direction::kBoth;
    Point last_touch_;
};

class TableCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    // Marks the cell as out of use.
    void reset() { index_ = kNoIndex; }

private:
    int index_ = kNoIndex;
};

}  // namespace engine
