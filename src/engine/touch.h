// Touches, and the dispatcher that offers each to the layers in order of priority.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Layer;

struct Touch {
    int id = 0;      // The same from the finger's landing to its lifting.
    Point location;  // In the world, which is the design size.
};

// Lower priorities are served first; among equals, the layer that entered last. Layers may come and go in any callback.
class TouchDispatcher {
public:
    void began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);
    void backKey();

    // The layers that hold a touch, in the order they claimed it.
    std::vector<Layer*> claimants(int touch_id) const;

private:
    friend class Layer;
    struct Claim {
        int touch_id;
        Weak<Layer> layer;
    };

    void add(Layer* layer);
    void remove(Layer* layer);
    void dropClaims(const Layer* layer);
    bool holds(const Layer* layer, int touch_id) const;
    std::vector<Layer*> inServingOrder() const;
    template <class Single, class Shared>
    void follow(const Touch& touch, Single single, Shared shared, bool last);

    std::vector<Layer*> layers_;  // The running ones, in order of entering.
    std::vector<Claim> claims_;
    std::vector<int> unswallowed_;
};

}  // namespace engine
