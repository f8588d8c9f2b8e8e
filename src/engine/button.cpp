/*
 * Turns touches into presses and presses into handler calls. Pressable keeps the state and draws
 * it; Button feeds it from its own touches, while Menu picks an item when a touch begins and
 * steers that one until the touch ends. In both, sliding off only lifts the pressed look, sliding
 * back restores it, and the handler runs if the touch ends inside.
 */
#include "engine/button.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kPressedBrightness = 0.78f;
constexpr float kDisabledBrightness = 0.85f;

}  // namespace

Pressable::Pressable() {
    Node::setContentSize({});
    setIgnoresAnchor(false);
}

void Pressable::setFace(Face face) {
    face_ = std::move(face);
    if (face_.normal) setContentSize(face_.normal->size);
}

Label* Pressable::title() {
    if (!title_) {
        title_ = make<Label>();
        title_->setAlignment(Align::kCenter, VerticalAlign::kCenter);
        title_->setPosition(contentSize().center());
        addChild(title_);
    }
    return title_;
}

// The title's position is a fixed point, not tied to the size, so each resize has to centre it
// again.
void Pressable::setContentSize(Size size) {
    Layer::setContentSize(size);
    if (title_) title_->setPosition(size.center());
}

void Pressable::activate() {
    // A copy, since a handler may replace itself.
    if (const Handler handler = handler_; handler && enabled_) handler();
}

// A press does not outlive leaving the scene, or the node would still look pressed on its return.
void Pressable::onExit() {
    pressed_ = false;
    Layer::onExit();
}

// Changes a copy of the state before the children are visited, so the title shrinks and darkens
// too. Being disabled wins over being pressed.
void Pressable::drawWithChildren(DrawList& list, const DrawState& state) {
    DrawState own = state;
    if (!enabled_ && !face_.disabled) {
        own.shader = own.inherited_shader = director().assets().greyShader();
        own.brightness *= kDisabledBrightness;
    } else if (pressed_ && enabled_ && !face_.pressed) {
        // Scaling works from the origin, so this shift keeps the centre in place: at a width of
        // 100 it is 50 * 0.04 = 2, and 50 * 0.96 + 2 is 50 again.
        const Point toward_center = contentSize().center() * (1 - kPressedScale);
        own.transform = own.transform * Transform{{kPressedScale, 0}, {0, kPressedScale}, toward_center};
        own.brightness *= kPressedBrightness;
    }
    Layer::drawWithChildren(list, own);
}

void Pressable::draw(DrawList& list, const DrawState& state) {
    const SpriteFrame* frame = face_.normal;
    if (pressed_ && face_.pressed) frame = face_.pressed;
    if (!enabled_ && face_.disabled) frame = face_.disabled;
    if (frame) list.addNineSlice(state, *frame, face_.insets, contentSize());
}

Button::Button() {
    Layer::setTouchEnabled(true);
}

bool Button::touchBegan(const Touch& touch) {
    if (!isEnabled() || !covers(touch.location) || !isReachable(touch)) return false;
    // Without a handler the touch is still claimed, but nothing looks pressed.
    setPressed(hasHandler());
    return true;
}

void Button::touchMoved(const Touch& touch) {
    setPressed(hasHandler() && covers(touch.location));
}

void Button::touchEnded(const Touch& touch) {
    setPressed(false);
    if (covers(touch.location) && isShown()) activate();
}

void Button::touchCancelled(const Touch&) {
    setPressed(false);
}

Menu::Menu() {
    Layer::setTouchEnabled(true);
    Layer::setTouchPriority(kDefaultPriority);
}

bool Menu::touchBegan(const Touch& touch) {
    if (!isReachable(touch)) return false;

    std::vector<Node*> front_to_back = children();
    std::ranges::reverse(front_to_back);
    for (Node* node : front_to_back) {
        auto* item = dynamic_cast<MenuItem*>(node);
        if (item && item->isVisible() && item->isEnabled() && item->covers(touch.location)) {
            // A second finger takes the menu over from the first.
            touchCancelled(touch);
            held_ = item;
            item->setPressed(true);
            return true;
        }
    }
    return false;
}

void Menu::touchMoved(const Touch& touch) {
    if (held_) held_->setPressed(held_->covers(touch.location));
}

// `touchCancelled` clears `held_`, so the item is remembered first. It may have left the scene or
// been hidden during the touch, hence the checks before it is activated.
void Menu::touchEnded(const Touch& touch) {
    MenuItem* item = held_;
    touchCancelled(touch);
    if (item && item->isRunning() && item->isShown() && item->covers(touch.location)) item->activate();
}

void Menu::touchCancelled(const Touch&) {
    if (held_) held_->setPressed(false);
    held_ = nullptr;
}

}  // namespace engine
