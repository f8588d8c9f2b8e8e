/*
 * Plays named timelines of keyframed node properties. Starting one shows its first moment at once
 * and hands a playback action to the root node; each advance then moves the time on, sets the
 * properties of the tracks still playing and fires the cues that are due. At the end it reports
 * completion and may start the following timeline. The timelines object remembers the current
 * playback, so starting another stops it.
 */
#include "engine/assets.h"
#include "engine/layout.h"
#include "engine/markup.h"
#include "engine/sprite.h"

namespace engine {
namespace {

using Ease = Timelines::Ease;
using Property = Timelines::Property;

// Maps the share of time between two keys to a share of the change. kBackOut passes its goal and
// returns: 0 at t = 0, about 1.09 at t = 0.5 and 1 at t = 1. kStep stays at 0, which holds the
// earlier key's value until the next key is reached.
float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case Ease::kLinear:
            break;
        case Ease::kIn:
            return t * t;
        case Ease::kOut:
            return t * (2 - t);
        case Ease::kInOut:
            return t * t * (3 - 2 * t);
        case Ease::kBackOut:
            return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Ease::kStep:
            return 0;
    }
    return t;
}

// Needs at least one key, and keys sorted by time. Before the first key its value holds, and from
// the last key on the last value does. In between, next is strictly later than the time, so the
// division below cannot be by zero: keys at 1 and 3 give a share of 0.5 at time 2, before easing.
void showMoment(const Timelines::Track& track, float time) {
    Node* node = track.target;
    if (!node) return;
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Timelines::Key::time);
    const Timelines::Key& key = next == track.keys.begin() ? *next : next[-1];
    std::array<float, 3> value = key.value;
    if (next != track.keys.begin() && next != track.keys.end()) {
        const float share = eased(key.ease, (time - key.time) / (next->time - key.time));
        for (size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(value[i], next->value[i], share);
    }

    switch (track.property) {
        case Property::kPosition:
            return node->setPosition({value[0], value[1]});
        case Property::kScale:
            return node->setScale(value[0], value[1]);
        case Property::kRotation:
            return node->setRotation(value[0]);
        case Property::kOpacity:
            return node->setOpacity(markup::byte(value[0]));
        case Property::kColor:
            return node->setColor({markup::byte(value[0]), markup::byte(value[1]), markup::byte(value[2])});
        case Property::kVisible:
            // Visibility and images cannot be blended, so they are read from the key itself and
            // switch when it is reached.
            return node->setVisible(key.value[0] != 0);
        case Property::kImage:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setFrame(key.image);
    }
}

}  // namespace

class Timelines::Playback : public Action {
public:
    Playback(Timelines* owner, const Timeline& timeline) : owner_(owner), timeline_(timeline) {}

    void rewind() override {
        time_ = 0;
        next_cue_ = 0;
    }

    std::optional<float> advance(const Run& run, float seconds) override {
        // The tracks are checked against the time before this step, so the step that passes a
        // track's last key still shows it. With that key at 1, going from 0.9 to 1.1 sets the
        // final value, and the step after leaves the node alone.
        const float before = time_;
        const bool ends = owner_->hurried_ || time_ + seconds >= timeline_.length - kTimeTolerance;
        time_ = ends ? timeline_.length : time_ + seconds;
        for (const Track& track : timeline_.tracks) {
            // A track that has played out leaves its node to the code.
            if (before < track.keys.back().time) showMoment(track, time_);
        }

        // The callbacks are copied, since they may replace themselves.
        while (next_cue_ < timeline_.cues.size() && (ends || timeline_.cues[next_cue_].time <= time_)) {
            // The index moves on before the callback runs, so a cue is not fired again if the
            // callback gets back here.
            const Cue& cue = timeline_.cues[next_cue_++];
            if (const auto on_keyframe = owner_->on_keyframe_) on_keyframe(cue.name);
            // The callback may have stopped this run, for instance by playing another timeline;
            // later cues and the completion are then dropped.
            if (run.stopped) return std::nullopt;
        }
        if (!ends) return std::nullopt;
        if (const auto on_completed = owner_->on_completed_) on_completed();
        if (!run.stopped && !timeline_.next.empty()) owner_->play(timeline_.next);
        return 0;
    }

private:
    Ref<Timelines> owner_;
    // Points into the owner's list, which must therefore not change during playback. The reference
    // to the owner keeps that list alive.
    const Timeline& timeline_;
    float time_ = 0;
    size_t next_cue_ = 0;
};

Timelines::Timelines(Node* root, std::vector<Timeline> timelines, std::string auto_play)
    : root_(root), timelines_(std::move(timelines)), auto_play_(std::move(auto_play)) {}

bool Timelines::has(std::string_view name) const {
    return std::ranges::find(timelines_, name, &Timeline::name) != timelines_.end();
}

bool Timelines::play(std::string_view name) {
    const auto timeline = std::ranges::find(timelines_, name, &Timeline::name);
    if (timeline == timelines_.end() || !root_) {
        reportMissing("timeline", name);
        return false;
    }
    // Puts the starting pose on the nodes before the first advance. Cues at time 0 wait for that
    // advance.
    for (const Track& track : timeline->tracks) showMoment(track, 0);

    const auto playback = std::make_shared<Playback>(this, *timeline);
    root_->stopAction(playing_.lock());
    root_->runAction(playback);
    // Held weakly, as the playback itself holds a reference to this object and the two would
    // otherwise keep each other alive.
    playing_ = playback;
    // Hurrying applies to the playback under way, so a timeline that follows it runs at its normal
    // pace.
    hurried_ = false;
    return true;
}

}  // namespace engine
