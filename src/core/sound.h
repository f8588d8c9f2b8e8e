// The one sound player: looping music, one piece at a time, and effects, each behind the player's own switch.
#pragma once

#include <optional>

namespace VQWav {

enum class SOUND_TYPE : int {
    kAttack,
    kHubMusic,
    kBattleMusic,
    kOperation,
    kChangeScene,
    kHarm,
    kLose,
    kMessage,
    kOpenBox,
    kOperationFailed,
    kOperationSucceeded,  // 10
    kUpgrade,
    kWin,
    kButton,
    kSecondHubMusic,
    kSkillAttack,  // 15
    kParry,
    kWeaken,
    kRestore,
    kChessClear,
    kChessBomb,  // 20
    kChessShovel,
    kChessMusic,
    kBattleStart,
    kClose,
    kSwordHit,  // 25
    kStaffHit,
    kPalmHit,
    kSabreHit,
    kHiddenWeaponHit,
    kAttackRaised,  // 30
    kCastSkill,
    kHeal,
    kPoison,
    kChestDrop,
};

// The keys of the two switches in the settings store. The settings screen writes them.
inline constexpr char kEffectsOnKey[] = "sound_open";
inline constexpr char kMusicOnKey[] = "music_open";

class CSound {
public:
    // Also seeds the game's random generator.
    CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;
    ~CSound();

    void Play(SOUND_TYPE sound);

    void EnableBackground();
    void DisableBackground();
    void EnableEffect() { effects_on_ = true; }
    void DisableEffect() { effects_on_ = false; }

    // Silence while the application is in the background.
    void Pause();
    void Resume();

private:
    struct Switches {
        bool music;
        bool effects;
    };

    void StartMusic();

    bool effects_on_;
    bool music_on_;
    bool music_started_ = false;
    std::optional<SOUND_TYPE> music_;
    std::optional<Switches> before_pause_;
};

}  // namespace VQWav
