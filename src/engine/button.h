// What can be pressed: a push button takes touches itself, a menu takes them for its items.
#pragma once

#include <functional>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace engine {

using Handler = std::function<void()>;

// The look and state that items and buttons share. Anchored at its centre.
//
// Without a picture for the pressed state it darkens and shrinks a little, its children with it; without one for the
// disabled state it turns grey.
class Pressable : public Layer {
public:
    struct Face {
        Ref<SpriteFrame> normal;
        Ref<SpriteFrame> pressed;
        Ref<SpriteFrame> disabled;
        Insets insets;
    };

    // Takes the size of the normal picture, if there is one.
    void setFace(Face face);
    // The caption at its centre, for every state. It is made on first use.
    Label* title();
    void setTitle(std::string_view text) { title()->setText(text); }

    // Runs when a touch ends inside. It replaces the one before, and may be empty.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    // A disabled one lets touches pass.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    // Runs the handler, if enabled.
    void activate();

    void setContentSize(Size size) override;
    bool carriesColor() const override { return true; }

protected:
    Pressable();
    void onExit() override;
    void drawWithChildren(DrawList& list, const DrawState& state) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    Face face_;
    Weak<Label> title_;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

// Swallows a touch that lands on it, with or without a handler. Its priority is 0 unless changed.
class Button : public Pressable {
public:
    Button();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
};

class MenuItem : public Pressable {};

// Takes the touches that land on its visible, enabled items; of two that overlap, the one drawn last.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    Menu();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    Weak<MenuItem> held_;
};

}  // namespace engine
