// Actions change a node over time: `node->runAction(act::sequence({act::fadeOut(0.3), act::removeSelf()}))`.
//
// Time that one step leaves over goes to the next, so a chain of 1/60 s steps keeps its total. An action reads the
// node's state when its turn comes, and may be run again once it has ended. A null action stands for "nothing": every
// combinator leaves it out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
struct Animation;

// Sums of frame times are not exact. Whatever times itself ends once it is this close to its end, so that it never
// ends a whole frame late.
inline constexpr float kTimeTolerance = 1e-5f;

class Action {
public:
    struct Run {
        Node& target;
        // Turns true when a callback stops the action; nothing further may happen then.
        const bool& stopped;
    };

    virtual ~Action() = default;
    virtual void rewind() = 0;
    // The time left over once the action has ended; nothing while it goes on.
    virtual std::optional<float> advance(const Run& run, float seconds) = 0;
};

using ActionPtr = std::shared_ptr<Action>;
using Actions = std::vector<ActionPtr>;

namespace act {

ActionPtr moveTo(float seconds, Point position);
ActionPtr moveBy(float seconds, Point distance);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleBy(float seconds, float factor);
// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, uint8_t opacity);
// From clear to opaque and the reverse, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
// For a `ProgressTimer`.
ActionPtr progressTo(float seconds, float percent);
// Hands `apply` the values between `from` and `to`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply);
// For a `Sprite`; the last frame stays.
ActionPtr animate(Animation animation, float seconds_per_frame);

ActionPtr wait(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
// Null for an empty function.
ActionPtr call(std::function<void()> callback);

// One after another, and all at once. Both are null when nothing is in them.
ActionPtr sequence(Actions steps);
ActionPtr spawn(Actions strands);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
// Plays `action` on `target`, which it keeps alive, whichever node runs it. Null when either is.
ActionPtr on(Node* target, ActionPtr action);

}  // namespace act
}  // namespace engine
