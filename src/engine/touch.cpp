/*
 * Offers a new touch to the running layers one by one and records which of them claim it. Later
 * events of that touch go to its claimants, and also to the enabled layers at large if no claimant
 * swallowed it. Lifting or cancelling delivers its event first and then forgets the touch.
 * Callbacks may add or remove layers, so loops run over copies and check a layer's state again
 * before calling it.
 */
#include "engine/touch.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/edit_box.h"

namespace engine {

void TouchDispatcher::began(const Touch& touch) {
    // A finger cannot land twice: its lifting was lost.
    cancelled(touch);
    // Runs before the layers are served; the touch that ends the editing is still offered to them.
    if (EditBox* focus = director().textFocus(); focus && !focus->covers(touch.location)) focus->endEditing();

    const std::vector<Layer*> layers = inServingOrder();
    for (Layer* layer : layers) {
        if (!layer->isRunning() || !layer->isTouchEnabled() || !layer->touchBegan(touch)) continue;
        // A layer that left during its own callback has already had its claims dropped, so
        // recording one now would leave it behind.
        if (layer->isRunning()) claims_.push_back({touch.id, layer});
        // Returning here keeps the touch from layers further down and out of the unswallowed list,
        // so its later events reach claimants only.
        if (layer->swallowsTouches()) return;
    }
    unswallowed_.push_back(touch.id);
    for (Layer* layer : layers) {
        if (layer->isRunning() && layer->isTouchEnabled()) layer->touchesBegan({&touch, 1});
    }
}

template <class Single, class Shared>
void TouchDispatcher::follow(const Touch& touch, Single single, Shared shared, bool last) {
    for (Layer* layer : claimants(touch.id)) {
        // An earlier claimant's callback may have removed this layer, so the claim is looked up
        // again.
        if (holds(layer, touch.id)) (layer->*single)(touch);
    }
    // A layer that claimed the touch without swallowing it gets both the single and the shared
    // call.
    if (std::ranges::count(unswallowed_, touch.id) > 0) {
        for (Layer* layer : inServingOrder()) {
            if (layer->isRunning() && layer->isTouchEnabled()) (layer->*shared)({&touch, 1});
        }
    }
    // Done last, because the check above needs the claims while the final event is delivered.
    if (last) {
        std::erase_if(claims_, [&](const Claim& claim) { return claim.touch_id == touch.id; });
        std::erase(unswallowed_, touch.id);
    }
}

void TouchDispatcher::moved(const Touch& touch) {
    follow(touch, &Layer::touchMoved, &Layer::touchesMoved, false);
}

void TouchDispatcher::ended(const Touch& touch) {
    follow(touch, &Layer::touchEnded, &Layer::touchesEnded, true);
}

void TouchDispatcher::cancelled(const Touch& touch) {
    follow(touch, &Layer::touchCancelled, &Layer::touchesCancelled, true);
}

void TouchDispatcher::backKey() {
    // While a text box has the focus, the key only ends the editing and no layer hears of it.
    if (EditBox* focus = director().textFocus()) return focus->endEditing();
    for (Layer* layer : inServingOrder()) {
        if (layer->isRunning() && layer->isKeypadEnabled()) layer->keyBackClicked();
    }
}

std::vector<Layer*> TouchDispatcher::claimants(int touch_id) const {
    std::vector<Layer*> layers;
    for (const Claim& claim : claims_) {
        if (claim.touch_id == touch_id && claim.layer) layers.push_back(claim.layer);
    }
    return layers;
}

void TouchDispatcher::add(Layer* layer) {
    layers_.push_back(layer);
}

void TouchDispatcher::remove(Layer* layer) {
    std::erase(layers_, layer);
    dropClaims(layer);
}

void TouchDispatcher::dropClaims(const Layer* layer) {
    std::erase_if(claims_, [layer](const Claim& claim) { return claim.layer == layer; });
}

bool TouchDispatcher::holds(const Layer* layer, int touch_id) const {
    return std::ranges::any_of(claims_,
                               [&](const Claim& claim) { return claim.touch_id == touch_id && claim.layer == layer; });
}

std::vector<Layer*> TouchDispatcher::inServingOrder() const {
    // Reversing first puts the latest layer in front, and the stable sort keeps that order among
    // equals. A (0), B (-1) and C (0), entered in this order, are served as B, C, A.
    std::vector<Layer*> layers(layers_.rbegin(), layers_.rend());
    std::ranges::stable_sort(layers, {}, &Layer::touchPriority);
    return layers;
}

}  // namespace engine
