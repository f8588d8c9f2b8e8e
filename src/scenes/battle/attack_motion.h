// How the five weapons strike and how their targets reel, for any node: the battle's cards and the prologue's alike.
//
// The motions are tables. They are written for the player's side, which attacks upwards, and mirrored for the enemy.
#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace VQScene {

// A member's job is its weapon. Any other number stands for none.
namespace job {
constexpr int kNone = -1;
constexpr int kSword = 1;
constexpr int kStaff = 2;
constexpr int kPalm = 3;
constexpr int kSabre = 4;
constexpr int kQimen = 5;  // Strikes from afar.
}  // namespace job

// The motions of one side's weapon.
struct AttackMotion {
    int job = job::kNone;
    bool own_side = true;  // Of the node that moves: the attacker in a lunge, the target in a recoil.
    bool at_hero = false;  // The way to a hero is longer.
    float slowness = 1;    // Multiplies every duration.

    // The lunge from `start`, where the node rests, to `target` and back, both in the space of the node's parent.
    // Null without a weapon.
    engine::ActionPtr ActionNormalAttack(engine::Point start, engine::Point target) const;
    // The recoil, which ends where it began. Null without a weapon.
    engine::ActionPtr ActionNormalAttacked() const;
    // Seconds from the start of the lunge to its hit effect, and to the target's reaction.
    float ActionNorAttEffDelay() const;
    float ActionNorAttedEffDelay() const;
    // How much later than the rest of the reaction the recoil starts.
    float RecoilLag() const;

    // Adds the weapon's hit effect to `parent`, hidden, turned and scaled for this side, and returns the action that
    // waits for the blow and plays it: at `target`, or at `start` for a weapon that strikes from afar. Both are in
    // the space of `parent`. Null when the sheet is missing.
    engine::ActionPtr ActionHitEffect(engine::Node* parent, engine::Point start, engine::Point target,
                                      engine::Size card, int z_order = 0) const;
    engine::Point GetNormalAttackEffOffset(engine::Size card) const;
    void SetAttEffFlip(engine::Sprite& effect) const;
    void SetAttActScale(engine::Sprite& effect) const;

    // The sound of the blow, as a step of an action. Null without a weapon.
    engine::ActionPtr ActionAttackHeroSound() const;
    // What shows on the target of a weapon that strikes from afar.
    static constexpr std::string_view kQimenHitSheet = "data/scene/images/skills/attacked-qimen.plist";
};

// The shudder of a card under a skill, or of a hero's portrait.
engine::ActionPtr ActionShake();

}  // namespace VQScene
