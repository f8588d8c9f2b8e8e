// Builds node trees from layout files (docs/layouts.md) and plays their timelines.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// The layout's root, whose `timelines()` are never null; its auto-play timeline has been started. Null, and reported,
// when the file is missing or malformed. The files that the layout names are looked for under `resource_root`.
Node* loadLayout(std::string_view file, std::string_view resource_root);
Node* parseLayout(std::string_view xml, std::string_view resource_root);

// A layout's named animations, of which one plays at a time, as an action of the root.
class Timelines : public Object {
public:
    enum class Property { kPosition, kScale, kRotation, kOpacity, kColor, kVisible, kImage };
    enum class Ease { kLinear, kIn, kOut, kInOut, kBackOut, kStep };
    struct Key {
        float time;
        Ease ease;
        std::array<float, 3> value;
        Ref<SpriteFrame> image;
    };
    struct Track {
        Weak<Node> target;
        Property property;
        std::vector<Key> keys;  // In order of time.
    };
    struct Cue {
        float time;
        std::string name;
    };
    struct Timeline {
        std::string name;
        std::string next;
        float length;
        std::vector<Track> tracks;
        std::vector<Cue> cues;  // In order of time.
    };

    Timelines(Node* root, std::vector<Timeline> timelines, std::string auto_play);

    // Shows the timeline's first moment at once and plays it from there. False, and reported, for an unknown name.
    bool play(std::string_view name);
    // Takes the playing timeline to its end in the next frame, with all its callbacks.
    void hurry() { hurried_ = true; }
    bool has(std::string_view name) const;
    // Empty when the layout has none.
    const std::string& autoPlayName() const { return auto_play_; }

    // Each replaces the function set before, and may do so from inside it.
    void onCompleted(std::function<void()> callback) { on_completed_ = std::move(callback); }
    void onKeyframe(std::function<void(std::string_view name)> callback) { on_keyframe_ = std::move(callback); }

private:
    class Playback;

    Weak<Node> root_;
    std::vector<Timeline> timelines_;
    std::string auto_play_;
    std::weak_ptr<Action> playing_;
    bool hurried_ = false;
    std::function<void()> on_completed_;
    std::function<void(std::string_view)> on_keyframe_;
};

}  // namespace engine
