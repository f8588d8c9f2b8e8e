/*
 * Puts layers on the director's touch list for as long as they run, checks that no ancestor hides
 * or rules out a touch, and gives a colour layer's fill an opacity of its own.
 */
#include "engine/layer.h"

#include "engine/director.h"
#include "engine/draw_list.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().designSize());
    setAnchor({0.5, 0.5});
    setIgnoresAnchor(true);
}

void Layer::setTouchEnabled(bool enabled) {
    touch_enabled_ = enabled;
    if (!enabled) director().touches().dropClaims(this);
}

void Layer::onEnter() {
    director().touches().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    director().touches().remove(this);
    Node::onExit();
}

bool Layer::isReachable(const Touch& touch) const {
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->isVisible() || !ancestor->IsInValidRect(touch)) return false;
    }
    return isVisible();
}

ColorLayer::ColorLayer(Color color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::drawWithChildren(DrawList& list, const DrawState& state) {
    DrawState for_children = state;
    // The incoming opacity already includes this layer's own, so the parent's is put back. With
    // opacity 51, the fill gets a fifth of the parent's and the children all of it.
    for_children.opacity = state.parent_opacity;
    Layer::drawWithChildren(list, for_children);
}

void ColorLayer::draw(DrawList& list, const DrawState& state) {
    DrawState fill = state;
    fill.opacity = state.parent_opacity * opacity() / 255;
    list.addRect(fill, nullptr, {{}, contentSize()}, {});
}

}  // namespace engine
