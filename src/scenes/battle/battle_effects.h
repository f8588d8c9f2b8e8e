// The frame animations of a battle: each plays once and removes itself.
#pragma once

#include <string>
#include <string_view>

#include "ui/ui_helper.h"

namespace VQScene {

// The numbered sheets that no book row names.
namespace battle_effect {
constexpr int kPoison = 2;
constexpr int kSuckBlood = 10;
constexpr int kRebound = 14;
constexpr int kReflex = 15;
constexpr int kOpening = 11000004;
constexpr int kDeath = 11000011;
}  // namespace battle_effect

constexpr float kEffectFrameSeconds = 1.0f / 24;

std::string SkillSheet(int effect);

// The action plays on the sprite, whichever node runs it. Both are null when the sheet is missing.
VQUi::FrameAnim ActionFrameAnim(std::string_view sheet, float frame_seconds = kEffectFrameSeconds);
VQUi::FrameAnim ActionSkill(int effect, float frame_seconds = kEffectFrameSeconds);

// Adds the effect's sprite to `parent`, hidden, and returns the action that shows and plays it. Null without either.
engine::ActionPtr PlayEffect(const VQUi::FrameAnim& effect, engine::Node* parent, engine::Point position,
                             int z_order = 0);

}  // namespace VQScene
