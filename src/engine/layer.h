// Layers: nodes that can take touches and the back key.
#pragma once

#include <span>

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

// As large as the design size, placed by its corner, and scaled and turned about its centre.
class Layer : public Node {
public:
    Layer();

    // A running layer with touch enabled is offered touches; all of this may be changed at any time.
    bool isTouchEnabled() const { return touch_enabled_; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return touch_priority_; }
    virtual void setTouchPriority(int priority) { touch_priority_ = priority; }
    // Whether a touch that this layer claims is kept from the layers after it. True unless changed.
    bool swallowsTouches() const { return swallows_touches_; }
    void setSwallowsTouches(bool swallows) { swallows_touches_ = swallows; }
    bool isKeypadEnabled() const { return keypad_enabled_; }
    void setKeypadEnabled(bool enabled) { keypad_enabled_ = enabled; }

    // Answering true claims the touch: only then do its further events arrive.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

    // Every touch that no layer swallowed, claimed or not.
    virtual void touchesBegan(std::span<const Touch>) {}
    virtual void touchesMoved(std::span<const Touch>) {}
    virtual void touchesEnded(std::span<const Touch>) {}
    virtual void touchesCancelled(std::span<const Touch>) {}

    virtual void keyBackClicked() {}

protected:
    void onEnter() override;
    void onExit() override;
    // Whether the layer is shown and no ancestor hides the place of the touch.
    bool isReachable(const Touch& touch) const;

private:
    int touch_priority_ = 0;
    bool touch_enabled_ = false;
    bool swallows_touches_ = true;
    bool keypad_enabled_ = false;
};

// A layer filled with its colour. Its opacity is that of the fill alone: its children stay as they are.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack, uint8_t opacity = 255);
    bool carriesColor() const override { return true; }

protected:
    void drawWithChildren(DrawList& list, const DrawState& state) override;
    void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace engine
