// The game's scroll view: a clipped window onto a container that is dragged, flung and springs back at its limits.
// It never swallows a touch, so the menus and buttons in it still work; it is served before them.
#pragma once

#include <map>
#include <vector>

#include "engine/button.h"
#include "engine/layer.h"

namespace VQUi {

class CVQScrollView;

enum class CVQScrollViewDirection { kHorizontal, kVertical, kBoth };

class CVQScrollViewDelegate : public virtual engine::Tracked {
public:
    virtual void scrollViewDidScroll(CVQScrollView&) {}
    virtual void scrollViewDidZoom(CVQScrollView&) {}
    // A drag or fling has come to rest inside the limits.
    virtual void scrollViewDidScrollEnd(CVQScrollView&) {}
};

class CVQScrollView : public engine::Layer {
public:
    using Direction = CVQScrollViewDirection;

    static constexpr float kGlideSeconds = 0.15f;
    // The fling factor of lists that turn page by page.
    static constexpr float kPageFling = 0.2f;

    static CVQScrollView* create(engine::Size view_size = {200, 200}, engine::Node* container = nullptr);
    CVQScrollView() = default;
    ~CVQScrollView() override;
    void initWithViewSize(engine::Size view_size, engine::Node* container = nullptr);
    // Becomes a child of the placeholder, the child of `parent` with that tag, and takes its size.
    void FillPlaceholder(engine::Node* parent, int placeholder_tag);

    void setDelegate(CVQScrollViewDelegate* delegate) { delegate_ = delegate; }
    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setMoveEnable(bool enabled) { move_enabled_ = enabled; }
    // The share of its speed that a fling keeps from frame to frame.
    void setRateAfterMoveEnd(float factor) { fling_factor_ = factor; }

    // The content. Children go into the container, placed by their corner.
    engine::Node* getContainer() const { return container_; }
    void setContainer(engine::Node* container);
    using Layer::addChild;
    void addChild(engine::Node* child, int z_order, int tag) override;
    engine::Size getContentSize() const { return container_->contentSize(); }
    void setContentSize(engine::Size size) override;
    engine::Size getViewSize() const { return contentSize(); }
    void setViewSize(engine::Size size);
    engine::Rect getViewRect() const { return worldBox(); }
    bool isNodeVisible(const engine::Node& node) const;
    void pause() { setContentPaused(true); }
    void resume() { setContentPaused(false); }

    // The offset is the container's position: (0, 0) shows its bottom-left corner, the minimum its top-right one.
    engine::Point getContentOffset() const { return container_->position(); }
    void setContentOffset(engine::Point offset, bool animated = false);
    void setContentOffsetInDuration(engine::Point offset, float seconds);
    engine::Point minContainerOffset() const;
    engine::Point maxContainerOffset() const { return {}; }
    void updateInset();

    float getZoomScale() const { return container_->scaleX(); }
    void setZoomLimits(float least, float most);
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    // How far the content has moved since the last finger landed, and whether that is too far for a tap.
    float GetLastDragLength() const { return (getContentOffset() - drag_start_offset_).length(); }
    bool WasDragged() const { return GetLastDragLength() >= 10; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touch_moved_; }

    void registerScriptHandler(int handler, int event_kind) { script_handlers_[event_kind] = handler; }
    void unregisterScriptHandler(int event_kind) { script_handlers_.erase(event_kind); }
    int getScriptHandler(int event_kind) const;

    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    // Lets the content show this far beyond the left and bottom edges.
    void setClipMargin(float margin) { clip_margin_ = margin; }
    // Clips along the scroll direction only.
    void setClipsOneAxis(bool one_axis) { clips_one_axis_ = one_axis; }
    std::optional<engine::Rect> clipRect() const override;

    bool IsInValidRect(const engine::Touch& touch) const override { return getViewRect().contains(touch.location); }
    void setTouchEnabled(bool enabled) override;
    void setTouchPriority(int priority) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override { liftFinger(touch, true); }
    void touchCancelled(const engine::Touch& touch) override { liftFinger(touch, false); }

protected:
    void onExit() override;
    virtual void stoppedAnimatedScroll();
    // Brings the content back inside its limits, or reports that it rests there.
    void relocateContainer(bool animated);
    size_t touchCount() const { return touches_.size(); }

private:
    // The offsets between which the content may lie.
    struct Limits {
        engine::Point clamp(engine::Point offset) const;

        engine::Point least;
        engine::Point most;
    };

    Limits restingLimits() const;
    engine::Point alongDirection(engine::Point move) const;
    void moveContent(engine::Point offset);
    void stopMoving();
    void setContentPaused(bool paused);
    void drag(const engine::Touch& touch);
    void releasePressedControls(const engine::Touch& touch);
    float pinchLength() const { return (touches_[0].location - touches_[1].location).length(); }
    void liftFinger(const engine::Touch& touch, bool may_fling);
    void flingStep();
    void forgetTouches();

    engine::Weak<CVQScrollViewDelegate> delegate_;
    engine::Ref<engine::Node> container_;
    Direction direction_ = Direction::kBoth;
    Limits insets_;  // How far a fling may overshoot.
    bool bounceable_ = true;
    bool move_enabled_ = true;
    float fling_factor_ = 0.95f;
    float min_scale_ = 1;
    float max_scale_ = 1;

    bool clipping_ = true;
    bool clips_one_axis_ = false;
    float clip_margin_ = 0;

    std::vector<engine::Touch> touches_;
    bool dragging_ = false;
    bool touch_moved_ = false;
    bool unsettled_ = false;     // Dragged, and not relocated since.
    engine::Point touch_point_;  // In the view's space; the middle of a pinch.
    float touch_length_ = 0;     // Of a pinch, at zoom 1.
    engine::Point scroll_distance_;
    engine::Point drag_start_offset_;
    engine::ActionPtr glide_;

    std::map<int, int> script_handlers_;
};

}  // namespace VQUi
