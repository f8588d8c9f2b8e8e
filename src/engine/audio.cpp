/*
 * Plays one looping piece of music and overlapping effects through SDL_mixer. Each play call
 * resolves its name to a path, hands that to the device if there is one, and only then tells the
 * listener. Without a device the same state is kept and the same files are announced, as long as
 * they are found.
 */
#include "engine/audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"
#include "lib/log.h"

namespace engine {

class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        constexpr int kRate = 44100;
        constexpr int kBufferSamples = 1024;
        constexpr int kVoices = 16;
        // The subsystem is given back here when the mixer won't open, since no Device then exists
        // whose destructor would do it.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
                Mix_AllocateChannels(kVoices);
                return std::make_unique<Device>();
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        VQLib::Log("no sound: {}", SDL_GetError());
        return nullptr;
    }

    // Music and chunks have to be freed while the mixer is open; left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    ~Device() {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path) {
        music_.reset(Mix_LoadMUS(path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), -1) == 0;
    }

    bool playEffect(const std::string& path) {
        auto& effect = effects_.try_emplace(path, nullptr, Mix_FreeChunk).first->second;
        // A chunk stays cached for the device's lifetime. A failed load leaves a null entry, so
        // the next call tries again.
        if (!effect) effect.reset(Mix_LoadWAV(path.c_str()));
        // With every voice busy the effect is simply not heard.
        if (effect) Mix_PlayChannel(-1, effect.get(), 0);
        return effect != nullptr;
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
};

Audio::Audio(bool use_device) : device_(use_device ? Device::open() : nullptr) {}
Audio::~Audio() = default;

// The old music stops before the lookup, so a missing file leaves silence and an empty `music_`.
void Audio::playMusic(std::string_view file) {
    stopMusic();
    const std::optional<std::string> path = director().files().find(file);
    if (!path || (device_ && !device_->playMusic(*path))) return reportMissing("sound", file);
    music_ = file;
    if (listener_) listener_(file);
}

void Audio::pauseMusic() {
    paused_ = true;
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    paused_ = false;
    if (device_) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    music_.clear();
    paused_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::playEffect(std::string_view file) {
    const std::optional<std::string> path = director().files().find(file);
    if (!path || (device_ && !device_->playEffect(*path))) return reportMissing("sound", file);
    if (listener_) listener_(file);
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(-1);
}

}  // namespace engine
