/*
 * Builds actions out of a few classes: one that shows shares of a fixed time, and others that
 * order, combine, repeat or redirect the actions they hold. A run starts with `rewind`, after
 * which each frame goes down through `advance`, and the time not used comes back up to be spent on
 * the next step. The functions in `act` wrap small closures in these classes and return null where
 * there is nothing to do. Progress is kept inside the action objects, so one object cannot serve
 * two runs at the same time.
 */
#include "engine/action.h"

#include <limits>

#include "engine/duration.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Takes a fixed time. `begin` reads the node when the action's turn comes, and returns a function that shows each
// share of the way, from 0 to 1.
template <class Begin>
class Timed : public MeasuredAction {
public:
    // A negative time counts as zero, so the action ends on its first `advance`.
    Timed(float seconds, Begin begin) : duration_(std::max(0.f, seconds)), begin_(std::move(begin)) {}

    void rewind() override {
        elapsed_ = 0;
        begun_ = false;
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        // The start is read here and not in `rewind`, because a `Spawn` rewinds its strands before
        // any of them has moved the node. Each run gets a new function, so state kept in the last
        // one does not carry over.
        if (!std::exchange(begun_, true)) show_.emplace(begin_(run.target));
        elapsed_ += seconds;
        const float left_over = elapsed_ - duration_;
        // With a duration of 0.3 and 0.25 elapsed, a frame of 0.1 ends the action and leaves 0.05
        // over. The end is shown as exactly 1, and a zero duration is never divided by, since it
        // has always ended here.
        const bool ended = left_over >= -kTimeTolerance;
        (*show_)(run.target, ended ? 1 : elapsed_ / duration_);
        // Within the tolerance the action may end slightly early, which would leave a negative
        // time without the clamp.
        return ended ? std::optional(std::max(left_over, 0.f)) : std::nullopt;
    }

    float duration() const override { return duration_; }

private:
    float duration_;
    float elapsed_ = 0;
    bool begun_ = false;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> show_;
};

template <class Begin>
ActionPtr timedFromStart(float seconds, Begin begin) {
    return std::make_shared<Timed<Begin>>(seconds, std::move(begin));
}

// For a way that does not depend on where the node starts.
template <class Show>
ActionPtr timed(float seconds, Show show) {
    // The reference is to the copy inside `begin_`, which lives as long as the `Timed` that calls
    // it. That copy is const and shared by all runs, so `show` cannot keep state of its own; a way
    // that needs some has to use `timedFromStart`.
    return timedFromStart(seconds, [show = std::move(show)](Node&) { return std::cref(show); });
}

// Zero time means that the first `advance` ends it, so the effect happens once in a run and the
// whole frame time is passed on.
template <class Effect>
ActionPtr instant(Effect effect) {
    return timed(0, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

Point mix(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Rounds to the nearest, so halfway from 0 to 255 is 128; a plain cast would cut 127.5 down to
// 127.
uint8_t mix(uint8_t from, uint8_t to, float share) {
    return static_cast<uint8_t>(std::lround(std::lerp(from, to, share)));
}

auto scaling(Point from, Point to) {
    return [from, to](Node& node, float share) {
        const Point scale = mix(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

auto turning(float from, float to) {
    return [from, to](Node& node, float share) { node.setRotation(std::lerp(from, to, share)); };
}

auto fading(uint8_t from, uint8_t to) {
    return [from, to](Node& node, float share) { node.setOpacity(mix(from, to, share)); };
}

Point scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

class Sequence : public MeasuredAction {
public:
    explicit Sequence(Actions steps) : steps_(std::move(steps)) {}

    void rewind() override {
        current_ = 0;
        // The other steps are rewound as their turns come. The list is never empty, since `group`
        // builds a `Sequence` from two steps or more.
        steps_.front()->rewind();
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        // One frame may finish several steps: 0.05 s over two waits of 0.02 s ends both and
        // returns 0.01.
        while (current_ < steps_.size()) {
            const std::optional<float> left_over = steps_[current_]->advance(run, seconds);
            // A callback in the step may have stopped the whole action, and then the next step
            // must not begin even though this one has ended.
            if (!left_over || run.stopped) return std::nullopt;
            seconds = *left_over;
            if (++current_ < steps_.size()) steps_[current_]->rewind();
        }
        return seconds;
    }

    float duration() const override { return durationOf(steps_); }

private:
    Actions steps_;
    size_t current_ = 0;
};

// Runs its strands side by side, and ends with the one that takes longest.
class Spawn : public MeasuredAction {
public:
    explicit Spawn(Actions strands) : strands_(std::move(strands)), ended_(strands_.size()) {}

    void rewind() override {
        ended_.assign(strands_.size(), false);
        for (const ActionPtr& strand : strands_) strand->rewind();
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        float least_left_over = seconds;
        bool all_ended = true;
        for (size_t i = 0; i < strands_.size(); ++i) {
            // A strand that ended in an earlier frame must not advance again, or it would show its
            // end state once more and repeat its callbacks.
            if (ended_[i]) continue;
            const std::optional<float> left_over = strands_[i]->advance(run, seconds);
            if (run.stopped) return std::nullopt;
            ended_[i] = left_over.has_value();
            all_ended = all_ended && left_over;
            // The strand that ends last decides what is left: in a frame of 0.1 s, strands with
            // 0.02 and 0.07 to go leave 0.08 and 0.03, so 0.03 is returned.
            least_left_over = std::min(least_left_over, left_over.value_or(0));
        }
        return all_ended ? std::optional(least_left_over) : std::nullopt;
    }

    float duration() const override {
        float longest = 0;
        for (const ActionPtr& strand : strands_) longest = std::max(longest, durationOf(strand));
        return longest;
    }

private:
    Actions strands_;
    std::vector<bool> ended_;
};

class Repeat : public MeasuredAction {
public:
    // Without a number of times it never ends.
    Repeat(ActionPtr action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    void rewind() override {
        done_ = 0;
        action_->rewind();
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        // `fresh_round` is false for the round that was under way when the frame came, as that one
        // may end without using time merely because its waiting was done before. A round begun
        // inside this loop that hands back all it was given takes no time at all.
        for (bool fresh_round = false;; fresh_round = true) {
            const std::optional<float> left_over = action_->advance(run, seconds);
            if (!left_over || run.stopped) return std::nullopt;
            // The last round is not rewound here; whoever runs the repeat again calls `rewind`
            // first.
            if (times_ && ++done_ >= *times_) return left_over;
            action_->rewind();
            // An endless repeat of something that takes no time would never give the frame back.
            if (!times_ && fresh_round && *left_over >= seconds) return std::nullopt;
            seconds = *left_over;
        }
    }

    float duration() const override {
        // The infinity carries into the duration of a sequence or spawn that holds an endless
        // repeat.
        return times_ ? durationOf(action_) * *times_ : std::numeric_limits<float>::infinity();
    }

private:
    ActionPtr action_;
    std::optional<int> times_;
    int done_ = 0;
};

class Targeted : public MeasuredAction {
public:
    Targeted(Node* target, ActionPtr action) : target_(target), action_(std::move(action)) {}

    void rewind() override { action_->rewind(); }
    std::optional<float> advance(const Run& run, float seconds) override {
        // Only the node is exchanged. The same `stopped` is passed on, so that stopping the outer
        // action also reaches the steps in here.
        return action_->advance({*target_, run.stopped}, seconds);
    }
    float duration() const override { return durationOf(action_); }

private:
    Ref<Node> target_;
    ActionPtr action_;
};

template <class Group>
ActionPtr group(Actions actions) {
    // Nulls go before the count is taken, so the group classes can use their members unchecked. A
    // single action left over is returned as it is, without a wrapper.
    std::erase(actions, nullptr);
    if (actions.empty()) return nullptr;
    return actions.size() == 1 ? actions.front() : std::make_shared<Group>(std::move(actions));
}

}  // namespace

float durationOf(const ActionPtr& action) {
    // The cast gives null both for a null action and for one without a known length, so either
    // counts as 0.
    const auto* measured = dynamic_cast<const MeasuredAction*>(action.get());
    return measured ? measured->duration() : 0;
}

float durationOf(std::span<const ActionPtr> steps) {
    float sum = 0;
    for (const ActionPtr& step : steps) sum += durationOf(step);
    return sum;
}

namespace act {

ActionPtr moveTo(float seconds, Point position) {
    return timedFromStart(seconds, [position](Node& start) {
        return [from = start.position(), position](Node& node, float share) {
            node.setPosition(mix(from, position, share));
        };
    });
}

ActionPtr moveBy(float seconds, Point distance) {
    return timedFromStart(seconds, [distance](Node& start) {
        // Whatever else moves the node meanwhile moves the whole way along with it.
        return [distance, from = start.position(), last = start.position()](Node& node, float share) mutable {
            // Adds whatever others did since the last frame. Going from 0 to 100, the node stands
            // at 50 halfway; if something pushes it to 60, `from` becomes 10 and the way ends at
            // 110. Two `moveBy` on one node therefore add up.
            from += node.position() - last;
            last = from + distance * share;
            node.setPosition(last);
        };
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return timedFromStart(seconds, [scale](Node& start) { return scaling(scaleOf(start), {scale, scale}); });
}

ActionPtr scaleBy(float seconds, float factor) {
    // The factor applies to the scale found at the start: 0.5 by a factor of 2 ends at 1.
    return timedFromStart(seconds, [factor](Node& start) { return scaling(scaleOf(start), scaleOf(start) * factor); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return timedFromStart(seconds, [degrees](Node& start) {
        // `std::remainder` gives the turn as -180 to 180. From 350 to 10 it is 20, so the turn
        // runs from -10 to 10 and ends on the very angle asked for.
        return turning(degrees - std::remainder(degrees - start.rotation(), 360.f), degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    // Full turns are kept, unlike in `rotateTo`: 720 degrees go round twice.
    return timedFromStart(seconds,
                          [degrees](Node& start) { return turning(start.rotation(), start.rotation() + degrees); });
}

ActionPtr fadeTo(float seconds, uint8_t opacity) {
    return timedFromStart(seconds, [opacity](Node& start) { return fading(start.opacity(), opacity); });
}

ActionPtr fadeIn(float seconds) {
    return timed(seconds, fading(0, 255));
}

ActionPtr fadeOut(float seconds) {
    return timed(seconds, fading(255, 0));
}

ActionPtr tintTo(float seconds, Color color) {
    return timedFromStart(seconds, [color](Node& start) {
        return [from = start.color(), color](Node& node, float share) {
            node.setColor({mix(from.r, color.r, share), mix(from.g, color.g, share), mix(from.b, color.b, share)});
        };
    });
}

ActionPtr progressTo(float seconds, float percent) {
    return timedFromStart(seconds, [percent](Node& start) {
        // On another kind of node nothing is shown, but the time still passes, so a sequence
        // around it keeps its pace.
        auto* timer = dynamic_cast<ProgressTimer*>(&start);
        return [timer, from = timer ? timer->percentage() : 0, percent](Node&, float share) {
            if (timer) timer->setPercentage(std::lerp(from, percent, share));
        };
    });
}

ActionPtr tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return timed(seconds,
                 [from, to, apply = std::move(apply)](Node&, float share) { apply(std::lerp(from, to, share)); });
}

ActionPtr animate(Animation animation, float seconds_per_frame) {
    const size_t count = animation.frames.size();
    if (count == 0) return nullptr;
    return timed(seconds_per_frame * count, [frames = std::move(animation.frames)](Node& node, float share) {
        // A share of 1 would index one past the end. With 4 frames, 0.5 shows index 2, and 1 is
        // held at index 3.
        const size_t index = std::min(static_cast<size_t>(share * frames.size()), frames.size() - 1);
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(frames[index]);
    });
}

ActionPtr wait(float seconds) {
    return timed(seconds, [](Node&, float) {});
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> callback) {
    return callback ? instant([callback = std::move(callback)](Node&) { callback(); }) : nullptr;
}

ActionPtr sequence(Actions steps) {
    return group<Sequence>(std::move(steps));
}

ActionPtr spawn(Actions strands) {
    return group<Spawn>(std::move(strands));
}

ActionPtr repeat(ActionPtr action, int times) {
    // Null for no repeats, so a count of 0 drops the step from the group it stands in.
    return action && times > 0 ? std::make_shared<Repeat>(std::move(action), times) : nullptr;
}

ActionPtr forever(ActionPtr action) {
    return action ? std::make_shared<Repeat>(std::move(action), std::nullopt) : nullptr;
}

ActionPtr on(Node* target, ActionPtr action) {
    return target && action ? std::make_shared<Targeted>(target, std::move(action)) : nullptr;
}

}  // namespace act
}  // namespace engine
