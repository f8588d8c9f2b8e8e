/*
 * Turns a normal attack into engine actions: the attacker's lunge, the target's recoil, the hit
 * effect and the sound. Each job has a `Weapon` that points to two tables of steps and holds the
 * timing of the blow; `Play` turns such a table into a sequence, with ticks scaled to seconds and
 * offsets mirrored for the enemy. The delays are counted in the same ticks as the steps, so a
 * change to a lunge's timing usually calls for a change to its weapon's delays too. A job without
 * a weapon gets null actions and zero delays, but still a plain hit effect.
 */
#include "scenes/battle/attack_motion.h"

#include <array>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "core/vq_public.h"
#include "scenes/battle/battle_effects.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Point;
using VQWav::SOUND_TYPE;
namespace act = engine::act;

namespace {

constexpr float kTickSeconds = 1.0f / 60;

// An offset, from where the node is, from its place of rest or from its target.
struct Move {
    // `kHere` moves are relative and add up from step to step. The other two name an absolute
    // place, so they end there whatever came before.
    enum class From { kHere, kStart, kTarget };

    From from = From::kHere;
    Point offset;
    Point share_of_way;  // Adds this much of the way from start to target, axis by axis.
    float sway = 0;      // Adds this to x, whichever side moves.
};

constexpr Move By(float x, float y) {
    return {Move::From::kHere, {x, y}};
}
constexpr Move Advance(float share_of_way, float x, float y) {
    return {Move::From::kHere, {x, y}, {share_of_way, share_of_way}};
}
constexpr Move ToStart(float x, float y) {
    return {Move::From::kStart, {x, y}};
}
constexpr Move ToTarget(float x, float y) {
    return {Move::From::kTarget, {x, y}};
}

// All that a step names happens at once; an empty step is a pause. Offsets and angles are mirrored for the enemy.
struct Step {
    // A step that names no time lasts one tick, a sixtieth of a second at a slowness of 1.
    float ticks = 1;
    float hero_ticks = 0;  // More time on the way to a hero.
    std::optional<Move> move;
    std::optional<float> turn_to;
    std::optional<float> turn_by;
    std::optional<float> scale;
    std::optional<uint8_t> opacity;
};

constexpr Step kPause{};
constexpr Step kSettle{.ticks = 2, .move = ToStart(0, 0)};

// The relative moves add up: -60 + 60 + 30 with twice half the way puts the card 30 beyond the
// target. In each lunge that travels, the `hero_ticks` come to 1 in all, the same tick that
// `SecondsToBlow` adds; change them together or the blow and its effect drift apart.
constexpr Step kSwordLunge[] = {
    {.ticks = 8, .move = By(0, -60)},
    kPause,
    {.hero_ticks = 0.5, .move = Advance(0.5, 0, 60)},
    {.hero_ticks = 0.5, .move = Advance(0.5, 0, 30)},
    kPause,
    {.move = By(0, 10)},
    {.move = Move{.offset = {0, -45}, .share_of_way = {0, -0.5}}},
    {.move = ToStart(0, -10)},
    kSettle,
};

// The full spin is a `turn_by`, which leaves the angle at the 23 of the step before, so the next
// `turn_to` starts from there.
constexpr Step kStaffLunge[] = {
    {.ticks = 4, .move = Move{.offset = {0, -30}, .sway = -5}, .turn_to = -4},
    {.ticks = 4, .move = By(0, -10), .turn_to = -5},
    kPause,
    {.hero_ticks = 0.5, .move = Advance(0.5, 5, 52.5), .turn_to = -8},
    {.hero_ticks = 0.5, .move = Advance(0.5, 5, 52.5), .turn_to = 23},
    {.ticks = 7, .turn_by = -360},
    kPause,
    {.move = ToStart(5, 20), .turn_to = 3},
    {.move = ToStart(0, -10), .turn_to = 0},
    kSettle,
};

constexpr Step kPalmLunge[] = {
    {.ticks = 4, .move = By(0, 57.33), .scale = 1.32},
    {.ticks = 4, .move = By(0, 28.67), .scale = 1.42},
    {.ticks = 2, .hero_ticks = 1, .move = Advance(1, 0, 4), .turn_to = -15, .scale = 1.1},
    {.turn_to = 10, .scale = 1},
    {.ticks = 2},
    {.turn_to = 5},
    {.move = ToStart(0, 45), .turn_to = -5},
    {.move = ToStart(0, -10), .turn_to = 0},
    kSettle,
};

// The turns add up to 60 on reaching the target, then fall to 45. The later `turn_to` steps are
// absolute and bring the card back to exactly 0.
constexpr Step kSabreLunge[] = {
    {.ticks = 4, .move = By(10, -35.33), .turn_by = 20},
    {.ticks = 4, .move = By(0, -17.67), .turn_by = 10},
    {.hero_ticks = 0.5, .move = Advance(0.5, 15, 41.5), .turn_by = 15},
    {.hero_ticks = 0.5, .move = ToTarget(30, 30), .turn_by = 15},
    {.move = ToTarget(0, 30), .turn_by = -15},
    {.move = ToTarget(-30, 30), .turn_to = -15},
    {.ticks = 2},
    {.ticks = 2, .move = ToStart(0, -10), .turn_to = 0},
    kSettle,
};

// The card never leaves its place: it fades out, grows while unseen and returns. With no way to
// travel there are no `hero_ticks`, and `SecondsToBlow` leaves this job out of the extra tick.
constexpr Step kQimenLunge[] = {
    {.ticks = 6, .opacity = 0},  //
    {.ticks = 6, .scale = 1.55}, {.ticks = 4, .scale = 0.96, .opacity = 255},
    {.ticks = 2, .scale = 1.03}, {.ticks = 2, .scale = 1},
};

// Recoils are played without a start or a target, so they must use `By` alone, and their offsets
// must add up to zero or the card ends away from its place. Here -15 - 20 - 25 + 33 + 42 - 15 = 0.
// The last angle must likewise be 0 and the last scale 1.
constexpr Step kSwordRecoil[] = {
    {.move = By(0, -15), .turn_to = -3},
    {.move = By(0, -20)},
    {.move = By(0, -25)},
    kPause,
    {.move = By(0, 33), .turn_to = 3},
    {.move = By(0, 42), .turn_to = -2},
    {.move = By(0, -15), .turn_to = 0},
};

constexpr Step kStaffRecoil[] = {
    {.move = By(-5, -12), .turn_to = -2, .scale = 0.95},
    {.move = By(-5, -20), .turn_to = -8},
    {.move = By(0, -39), .turn_to = -10},
    kPause,
    {.move = By(14, -29), .turn_to = 0, .scale = 0.92},
    kPause,
    {.move = By(-14, 28), .turn_to = -10, .scale = 0.95},
    kPause,
    {.move = By(15, -28), .turn_to = 3},
    kPause,
    {.move = By(-5, 100), .turn_to = 1, .scale = 0.97},
    {.move = By(-1, 15), .turn_to = 1, .scale = 1},
    {.ticks = 2, .move = By(1, -15), .turn_to = 0},
};

constexpr Step kHeavyRecoil[] = {
    {.move = By(-5, -27), .turn_by = -2, .scale = 0.95},
    {.move = By(0, -13)},
    {.move = By(5, -39)},
    kPause,
    {.move = By(0, 66), .turn_to = 2},
    {.move = By(0, 23), .turn_to = -1},
    {.move = By(0, -5), .turn_to = 0, .scale = 1},
    {.move = By(0, -5)},
};

constexpr Step kQimenRecoil[] = {
    {.move = By(4.5, -13), .turn_to = -3, .scale = 0.95},
    {.move = By(-3, -50), .turn_to = -5, .scale = 0.92},
    kPause,
    {.move = By(-2, 46), .turn_to = -2, .scale = 0.98},
    {.move = By(0, 32), .turn_to = -1, .scale = 0.99},
    {.ticks = 2, .move = By(0.5, -15), .turn_to = 0, .scale = 1},
};

struct Weapon {
    std::span<const Step> lunge;
    std::span<const Step> recoil;
    std::string_view sheet;
    SOUND_TYPE sound;
    float effect_scale;
    float effect_ticks;    // Until the hit effect,
    float reaction_ticks;  // and until the target reacts.
};

// By job.
constexpr std::array<Weapon, 5> kWeapons{{
    {kSwordLunge, kSwordRecoil, "att-jian.plist", SOUND_TYPE::kSwordHit, 0.9, 7, 12},
    {kStaffLunge, kStaffRecoil, "att-gun.plist", SOUND_TYPE::kStaffHit, 0.8, 11, 11},
    {kPalmLunge, kHeavyRecoil, "att-zhang.plist", SOUND_TYPE::kPalmHit, 0.8, 8, 13},
    {kSabreLunge, kHeavyRecoil, "att-dao.plist", SOUND_TYPE::kSabreHit, 0.8, 8, 14},
    {kQimenLunge, kQimenRecoil, "att-qimen.plist", SOUND_TYPE::kHiddenWeaponHit, 0.6, 0, 15},
}};
constexpr std::string_view kUnarmedSheet = "publicatt.plist";
constexpr float kQimenRecoilLagTicks = 3;

// The job is the index, counted from the sword, so `kWeapons` must keep the order of the job
// constants. Jobs outside the range give null, which callers have to check.
const Weapon* WeaponOf(int job) {
    return job >= job::kSword && job <= job::kQimen ? &kWeapons[job - job::kSword] : nullptr;
}

float Mirror(const AttackMotion& motion) {
    return motion.own_side ? 1 : -1;
}

float Seconds(const AttackMotion& motion, float ticks) {
    return ticks * kTickSeconds * motion.slowness;
}

// A blow that has to travel lands on a hero one tick later.
float SecondsToBlow(const AttackMotion& motion, float Weapon::*ticks) {
    // A sword's effect comes after 7 ticks, or 8 against a hero, which is about 0.13 seconds at a
    // slowness of 1. The member pointer lets both delays share this rule.
    const Weapon* weapon = WeaponOf(motion.job);
    return weapon ? Seconds(motion, weapon->*ticks + (motion.at_hero && motion.job != job::kQimen)) : 0;
}

ActionPtr Play(const Move& move, float seconds, float mirror, Point start, Point target) {
    // The way already points from attacker to target and carries its own sign, so only the offset
    // is mirrored. From (0, 0) to (100, 400), half the way with an offset of (0, 60) moves by (50,
    // 260); the enemy's attack back along the same line moves by (-50, -260).
    const Point way = target - start;
    const Point offset =
        move.offset * mirror + Point{way.x * move.share_of_way.x + move.sway, way.y * move.share_of_way.y};
    if (move.from == Move::From::kHere) return act::moveBy(seconds, offset);
    return act::moveTo(seconds, (move.from == Move::From::kStart ? start : target) + offset);
}

ActionPtr Play(std::span<const Step> steps, const AttackMotion& motion, Point start = {}, Point target = {}) {
    const float mirror = Mirror(motion);
    engine::Actions actions;
    for (const Step& step : steps) {
        const float seconds = Seconds(motion, step.ticks + (motion.at_hero ? step.hero_ticks : 0));
        // A step without a move waits instead, so that it still takes its full time; without the
        // wait, a pause would take none.
        actions.push_back(act::spawn({
            step.move ? Play(*step.move, seconds, mirror, start, target) : act::wait(seconds),
            step.turn_to ? act::rotateTo(seconds, *step.turn_to * mirror) : nullptr,
            step.turn_by ? act::rotateBy(seconds, *step.turn_by * mirror) : nullptr,
            step.scale ? act::scaleTo(seconds, *step.scale) : nullptr,
            step.opacity ? act::fadeTo(seconds, *step.opacity) : nullptr,
        }));
    }
    return act::sequence(std::move(actions));
}

}  // namespace

ActionPtr AttackMotion::ActionNormalAttack(Point start, Point target) const {
    const Weapon* weapon = WeaponOf(job);
    return weapon ? Play(weapon->lunge, *this, start, target) : nullptr;
}

ActionPtr AttackMotion::ActionNormalAttacked() const {
    const Weapon* weapon = WeaponOf(job);
    return weapon ? Play(weapon->recoil, *this) : nullptr;
}

float AttackMotion::ActionNorAttEffDelay() const {
    return SecondsToBlow(*this, &Weapon::effect_ticks);
}

float AttackMotion::ActionNorAttedEffDelay() const {
    return SecondsToBlow(*this, &Weapon::reaction_ticks);
}

float AttackMotion::RecoilLag() const {
    // Ticks that this job alone adds; the others get 0.
    return job == job::kQimen ? Seconds(*this, kQimenRecoilLagTicks) : 0;
}

ActionPtr AttackMotion::ActionHitEffect(engine::Node* parent, Point start, Point target, engine::Size card,
                                        int z_order) const {
    const Weapon* weapon = WeaponOf(job);
    const VQUi::FrameAnim hit =
        ActionFrameAnim(fmt::format("data/scene/images/skills/{}", weapon ? weapon->sheet : kUnarmedSheet));
    // Without a sprite there is nothing to play, and the caller gets null.
    if (!hit.sprite) return nullptr;
    SetAttEffFlip(*hit.sprite);
    SetAttActScale(*hit.sprite);
    // This job's effect appears at the attacker, who stays in place; the others strike at the
    // target.
    const Point place = job == job::kQimen ? start : target + GetNormalAttackEffOffset(card);
    return act::sequence({act::wait(ActionNorAttEffDelay()), PlayEffect(hit, parent, place, z_order)});
}

void AttackMotion::SetAttEffFlip(engine::Sprite& effect) const {
    // The enemy's effect is turned half round to face the other way. The sabre's picture is also
    // flipped, but on the player's own side alone.
    effect.setRotation(own_side ? 0 : 180);
    effect.setFlipX(own_side && job == job::kSabre);
}

void AttackMotion::SetAttActScale(engine::Sprite& effect) const {
    if (const Weapon* weapon = WeaponOf(job)) effect.setScale(weapon->effect_scale);
}

Point AttackMotion::GetNormalAttackEffOffset(engine::Size card) const {
    // The sabre's effect sits off the centre, and only its height is mirrored. For a card of 120
    // by 180 the offset is (30, -60) on the player's own side and (30, 60) on the enemy's.
    return job == job::kSabre ? Point{card.width / 4, -card.height * Mirror(*this) / 3} : Point{};
}

ActionPtr AttackMotion::ActionAttackHeroSound() const {
    const Weapon* weapon = WeaponOf(job);
    // The captured pointer stays valid however late the call runs, because it points into a
    // constant table that lives as long as the program.
    return weapon ? act::call([weapon] { CVQPublic::PlaySound(weapon->sound); }) : nullptr;
}

ActionPtr ActionShake() {
    // The first and last swings cover half the angle and so take half the time. The shake lasts
    // 0.2 seconds, ends upright, and is given in plain seconds that slowness does not stretch.
    return act::sequence({act::rotateTo(0.025, 5), act::rotateTo(0.05, -5), act::rotateTo(0.05, 5),
                          act::rotateTo(0.05, -5), act::rotateTo(0.025, 0)});
}

}  // namespace VQScene
