// One piece of music and any number of effects. Without a sound device everything stays silent and nothing fails.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    explicit Audio(bool use_device);
    ~Audio();

    // Loops, in place of any music before it. A missing file is reported.
    void playMusic(std::string_view file);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void playEffect(std::string_view file);
    void stopAllEffects();

    // The music that is playing, or would be with a device; empty when it is stopped or paused.
    std::string_view audibleMusic() const { return paused_ ? std::string_view() : music_; }
    // Is told the file of every music and effect that starts.
    void setListener(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

private:
    class Device;
    std::unique_ptr<Device> device_;
    std::string music_;
    bool paused_ = false;
    std::function<void(std::string_view)> listener_;
};

}  // namespace engine
