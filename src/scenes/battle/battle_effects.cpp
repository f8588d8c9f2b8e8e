/*
 * Turns a sprite sheet into a sprite and an action that plays its frames once and then removes the
 * sprite, and hangs such a sprite on a parent.
 */
#include "scenes/battle/battle_effects.h"

#include <fmt/format.h>

namespace VQScene {

namespace act = engine::act;

namespace {

// An effect's sprite leaves its parent once its frames have played.
engine::ActionPtr OnSkillAnimFinish() {
    return act::removeSelf();
}

}  // namespace

std::string SkillSheet(int effect) {
    return fmt::format("data/scene/images/skills/{}.plist", effect);
}

VQUi::FrameAnim ActionFrameAnim(std::string_view sheet, float frame_seconds) {
    const auto [sprite, frames] = VQUi::CUiHelper::GetFrameAnimAction(sheet, {.delay = frame_seconds});
    return {sprite, act::on(sprite, act::sequence({frames, OnSkillAnimFinish()}))};
}

VQUi::FrameAnim ActionSkill(int effect, float frame_seconds) {
    // Zero or a negative number yields an empty FrameAnim, which PlayEffect answers with null.
    return effect > 0 ? ActionFrameAnim(SkillSheet(effect), frame_seconds) : VQUi::FrameAnim{};
}

engine::ActionPtr PlayEffect(const VQUi::FrameAnim& effect, engine::Node* parent, engine::Point position, int z_order) {
    if (!effect.sprite || !parent) return nullptr;
    parent->addChild(effect.sprite, z_order);
    effect.sprite->setPosition(position);
    // The sprite stays hidden until the returned action runs, so a wait placed before that action
    // shows no early first frame.
    effect.sprite->setVisible(false);
    return act::sequence({act::on(effect.sprite, act::show()), effect.action});
}

}  // namespace VQScene
