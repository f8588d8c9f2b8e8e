#include "core/sound.h"

#include <fmt/format.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "lib/random.h"

namespace VQWav {
namespace {

using enum SOUND_TYPE;

constexpr std::string_view kFolder = "data/scene/sound";
// In the order of SOUND_TYPE.
constexpr std::string_view kFiles[] = {"attack.mp3",        "background.mp3",       "battle.mp3",
                                       "boperation.mp3",    "changescene.mp3",      "harm.mp3",
                                       "lose.mp3",          "message.mp3",          "openbox.mp3",
                                       "operationlose.mp3", "operationsuccess.mp3", "upgrade.mp3",
                                       "win.mp3",           "button.mp3",           "backgrounds.mp3",
                                       "jinengatc.mp3",     "gedangshanbi.mp3",     "xueruo.mp3",
                                       "buxie.mp3",         "xiaochu.mp3",          "baozhu.mp3",
                                       "chanzi.mp3",        "qijubackground.mp3",   "battles.mp3",
                                       "close.mp3",         "jianshouji.wav",       "gunshouji.wav",
                                       "zhangshouji.wav",   "daoshouji.wav",        "qimenshouji.wav",
                                       "tigaogongji.wav",   "shifangjineng.wav",    "huixue.wav",
                                       "zhongdu.wav",       "baoxiangdiaoluo.wav"};
static_assert(std::size(kFiles) == static_cast<size_t>(kChestDrop) + 1);

std::string PathOf(SOUND_TYPE sound) {
    return fmt::format("{}/{}", kFolder, kFiles[static_cast<size_t>(sound)]);
}

bool IsHubMusic(std::optional<SOUND_TYPE> sound) {
    return sound == kHubMusic || sound == kSecondHubMusic;
}

bool IsMusic(SOUND_TYPE sound) {
    return IsHubMusic(sound) || sound == kBattleMusic || sound == kChessMusic;
}

engine::Audio& Speaker() {
    return engine::director().audio();
}

}  // namespace

CSound::CSound()
    : effects_on_(engine::director().settings().getBool(kEffectsOnKey, true)),
      music_on_(engine::director().settings().getBool(kMusicOnKey, true)) {
    VQLib::Random() = VQLib::Random48(VQLib::FreshSeed());
}

CSound::~CSound() {
    Speaker().stopMusic();
    Speaker().stopAllEffects();
}

void CSound::Play(SOUND_TYPE sound) {
    if (sound < kAttack || sound > kChestDrop) return;
    if (!IsMusic(sound)) {
        if (effects_on_) Speaker().playEffect(PathOf(sound));
        return;
    }
    // The two hub musics stand in for each other without a restart.
    if (sound == music_ || (IsHubMusic(sound) && IsHubMusic(music_))) return;
    music_ = sound;
    music_started_ = false;
    if (music_on_) StartMusic();
}

void CSound::EnableBackground() {
    if (music_on_) return;
    music_on_ = true;
    if (music_started_) {
        Speaker().resumeMusic();
    } else {
        StartMusic();
    }
}

void CSound::DisableBackground() {
    if (music_on_ && music_started_) Speaker().pauseMusic();
    music_on_ = false;
}

void CSound::Pause() {
    // A second pause would otherwise remember the silence of the first.
    if (!before_pause_) before_pause_ = {.music = music_on_, .effects = effects_on_};
    DisableBackground();
    DisableEffect();
}

void CSound::Resume() {
    if (!before_pause_) return;
    if (before_pause_->music) EnableBackground();
    if (before_pause_->effects) EnableEffect();
    before_pause_.reset();
}

void CSound::StartMusic() {
    if (!music_) return;
    Speaker().playMusic(PathOf(*music_));
    music_started_ = true;
}

}  // namespace VQWav
