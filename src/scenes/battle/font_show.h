// The numbers and words that fly over a battle: green gains, red losses, "dodge", "block" and the like.
#pragma once

#include "engine/sprite.h"

namespace VQScene {

enum class EATTACKEFFE { kNone = 0, kBlock = 2, kDodge = 3, kCritical = 4, kRestraint = 5 };

class CSceneFight_FontShow : public engine::Node {
public:
    static CSceneFight_FontShow* CreateWithNormal(int number);
    // A block or a critical hit has its word before the number.
    static CSceneFight_FontShow* CreateWithCharAndNum(EATTACKEFFE kind, int number);
    // The word alone; a restraint has one for each job. Null when there is no such word.
    static engine::Sprite* CreateWord(EATTACKEFFE kind, int job = 0);

    void FadeOut(float seconds) { runAction(engine::act::fadeOut(seconds)); }
    void OnMoveFinish() { removeAllChildren(); }

private:
    void onExit() override;
    void InitWithNormal(int number, float x = 0);
    void InitWithCharAndNum(EATTACKEFFE kind, int number);
    void AddGlyph(engine::Sprite* glyph, float x);
};

// How long a number stays unseen after it has faded, before its flight ends.
inline constexpr float kFadedNumberSeconds = 0.1f;

// Adds a number or a word to `parent`, hidden, and returns the action that lets it spring up from `position`, fade
// and go. Null, and nothing added, without `content` or without the layout of the flight.
engine::ActionPtr ActionRunNumber(engine::Node* parent, engine::Node* content, engine::Point position, int z_order,
                                  float faded_seconds = kFadedNumberSeconds);

}  // namespace VQScene
