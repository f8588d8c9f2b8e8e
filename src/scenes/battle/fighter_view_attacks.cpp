// The animations of attacks and skills: the zones scroll, the attacker gathers itself and strikes, the targets reel.
#include "data/book_tables.h"
#include "data/data_manager.h"
#include "scenes/battle/battle_effects.h"
#include "scenes/battle/fighter_view.h"
#include "scenes/battle/scene_fight.h"
#include "ui/boxes/effect_boxes.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
using VQMSG::EBATTLE_AREA;
namespace act = engine::act;

namespace {

// Books of this quality or higher open the cut-in between the caster's pulse and the effect on the
// targets.
constexpr int kBigSkillQuality = 3;
constexpr float kOpeningFrameSeconds = 1.0f / 50;
constexpr float kPulseSeconds = 0.035;
constexpr float kPulseScale = 1.2;
// The attack goes on by itself after this time. It does not wait for the cut-in to report that it
// has closed.
constexpr float kCutInSeconds = 1.2;
constexpr float kCastSeconds = 0.035;
constexpr float kSkillReactionSeconds = 1.0f / 30;

// An id of 0 or less means a blow without a book and gives null, so callers must test the result
// before reading the row.
const VQData::BookRow* BookOf(int book_id) {
    return book_id > 0 ? CVQPublic::GetData().books->GetData(book_id) : nullptr;
}

int EffectOf(int book_id) {
    const VQData::BookRow* book = BookOf(book_id);
    return book ? book->animation : 0;
}

// Nothing to show stays null instead of becoming a bare wait, so a missing reaction does not
// lengthen the attack.
ActionPtr After(float seconds, ActionPtr action) {
    return action ? act::sequence({act::wait(seconds), std::move(action)}) : nullptr;
}

}  // namespace

// The first hit alone decides how the zones scroll and where the attacker strikes; the other hits
// only add reactions. All places are measured while the action is built, before any scrolling, and
// corrected by the shifts of `scroll`.
ActionPtr CSceneFight_Fighter_View::ActionAttackCard(const Blow& blow, View& target_view, std::span<const Hit> hits) {
    if (IsKezhiSkill(blow.book_id) || hits.empty()) return nullptr;
    const Scroll scroll = ActionMoveInView(blow.index, &target_view, hits.front().index);
    const ActionPtr opening = ActionBeginAttack(blow);

    const Point target = Middle(Face(target_view.GetCardInFight(hits.front().index))) + scroll.target_shift;
    // A lunge stops half a card short in height. With cards 120 high, an own attacker aims 60
    // below the target's middle in y and an enemy one 60 above it, while the hit effect still
    // plays on the middle itself.
    const Aim aim{.lunge_to = target - Point{0, card_size_.height / 2 * Forward()}, .hit_at = target};
    engine::Actions clash{ActionAttack(blow, aim, scroll.attacker_shift)};
    for (const Hit& hit : hits) clash.push_back(target_view.ActionBeAttacked(blow, hit, scroll.target_shift));
    // Each of these parts may be null, for instance when a card is missing, and the sequence is
    // relied on to pass over it. The blow and the reactions start together, and each reaction
    // carries its own delay.
    return act::sequence({scroll.action, opening, act::spawn(std::move(clash))});
}

ActionPtr CSceneFight_Fighter_View::ActionAttackHero(const Blow& blow, View& target_view, int hp_change) {
    // Only the attacker's zone scrolls here. The portrait's place is used as it stands, without a
    // shift.
    const Scroll scroll = ActionMoveInView(blow.index, nullptr, 0);
    const ActionPtr opening = ActionBeginAttack(blow);

    const Point target = Middle(target_view.GetPlayerImage());
    // Unlike a lunge at a card, this one stops short in both directions: for a card of 80 by 120
    // it ends 40 and 60 from the portrait's middle, on the attacker's side.
    const Aim aim{.lunge_to = target - card_size_.center() * Forward(), .hit_at = target, .at_hero = true};
    const ActionPtr attack = ActionAttack(blow, aim, scroll.attacker_shift);
    // The portrait's side gets the book's animation number, not its id, and 0 for a weapon.
    const ActionPtr reaction = target_view.ActionHeroBeAttacked(EffectOf(blow.book_id), hp_change, blow.job);
    return act::sequence({scroll.action, opening, act::spawn({attack, reaction})});
}

CSceneFight_Fighter_View::Scroll CSceneFight_Fighter_View::ActionMoveInView(int index, const View* target_view,
                                                                            int target_index) const {
    Scroll scroll;
    // The action scrolls later, but the shift is known at once: it tells how far the card will
    // have moved by the time the blow starts. Without a target view, `target_shift` keeps its
    // default.
    scroll.action = fight_zone_->moveNodeInView(index, &scroll.attacker_shift);
    if (target_view == this) {
        scroll.target_shift = scroll.attacker_shift;  // One zone cannot scroll two ways.
    } else if (target_view) {
        scroll.action =
            act::spawn({scroll.action, target_view->fight_zone_->moveNodeInView(target_index, &scroll.target_shift)});
    }
    return scroll;
}

// Prepares the attacker: a weapon gives only the pulse, a book plays the opening effect first and
// may add the cut-in after it. The z-orders change while the action is built, not when it runs.
ActionPtr CSceneFight_Fighter_View::ActionBeginAttack(const Blow& blow) {
    Node* face = Face(GetCardInFight(blow.index));
    if (!face) return nullptr;
    // Up to 1.2 and back within 0.07 seconds. It ends on the fixed fight scale, so repeated pulses
    // do not add up.
    ActionPtr pulse = act::on(
        face, act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, kFightScale)}));
    // A weapon's lunge passes over its target; a skill's effect on the target lies over the caster.
    SetFightZOrder(blow.book_id > 0 ? kBehindZOrder : kInFrontZOrder);
    if (blow.book_id <= 0) return pulse;

    engine::Actions steps{ActionEffectOn(face, ActionSkill(battle_effect::kOpening, kOpeningFrameSeconds)), pulse};
    if (const VQData::BookRow* book = BookOf(blow.book_id); book && book->quality >= kBigSkillQuality) {
        // Read now and captured by value, because the member list may have changed when the call
        // runs. The index is good here since the card was found above and the list runs parallel
        // to the zone's cards.
        const int picture = fight_members_[blow.index]->GetImageId();
        steps.push_back(act::call([this, blow, picture] { ShowBigSkillAni(blow.book_id, picture); }));
        steps.push_back(act::wait(kCutInSeconds));
    }
    return act::sequence(std::move(steps));
}

void CSceneFight_Fighter_View::ShowBigSkillAni(int book_id, int picture) {
    auto* cut_in = CVQBoxGetSkillAnim::Create(book_id, picture, [this] { OnCloseBigSkillAni(); });
    // `busy_` goes up only if the box really opened, because it is the closing of the cut-in that
    // lowers it again.
    if (VQBox::Open(cut_in, &box_)) busy_ = true;
}

ActionPtr CSceneFight_Fighter_View::ActionAttack(const Blow& blow, const Aim& aim, Point attacker_shift) {
    Node* face = Face(GetCardInFight(blow.index));
    // A caster stays in place: with a book, or without a card, the attacker's part is just a short
    // wait.
    if (!face || blow.book_id > 0) return act::wait(kCastSeconds);
    SetOneCardZOrderUp(blow.index);

    // The zone has not scrolled yet.
    const Point target = face->parent()->toLocal(aim.lunge_to - attacker_shift);
    // The opposite correction: the effect lies on the box, which does not scroll with the zone, so
    // it must start where the card will be, not where it is now.
    const Point start = Middle(face) + attacker_shift;
    const AttackMotion motion{.job = blow.job, .own_side = own_side_, .at_hero = aim.at_hero};
    // The hit plays over the whole field, numbers and bars included.
    return act::spawn({act::on(face, motion.ActionNormalAttack(fight_slot_.center(), target)),
                       motion.ActionHitEffect(&box_, box_.toLocal(start), box_.toLocal(aim.hit_at), card_size_)});
}

ActionPtr CSceneFight_Fighter_View::ActionBeAttacked(const Blow& blow, const Hit& hit, Point shift) {
    Node* face = Face(GetCardInFight(hit.index));
    if (!face) return nullptr;
    const VQData::BookRow* book = BookOf(blow.book_id);
    // The counterpart of the order set in `ActionBeginAttack`. For a weapon the attacker's zone
    // gets 20 and this one 10; for a book the attacker's gets 10 and this one 20.
    SetFightZOrder(book ? kInFrontZOrder : kBehindZOrder);

    const AttackMotion motion{.job = blow.job, .own_side = own_side_};
    engine::Actions reaction{motion.ActionAttackHeroSound()};
    if (blow.book_id > 0) {
        reaction.push_back(act::on(face, ActionShake()));
        reaction.push_back(ActionEffectOn(face, ActionSkill(EffectOf(blow.book_id))));
    } else {
        // This lag comes on top of the delay around the whole reaction. With a delay of 0.3 and a
        // lag of 0.1, the sound and the number start at 0.3 and the recoil at 0.4.
        reaction.push_back(After(motion.RecoilLag(), act::on(face, motion.ActionNormalAttacked())));
        if (blow.job == job::kQimen) reaction.push_back(ActionEffectOn(face, ActionFrameAnim(motion.kQimenHitSheet)));
    }
    if (hit.hp_change != 0) reaction.push_back(ActionShowBeDamage(hit.index, hit.hp_change, shift));
    return After(book ? kSkillReactionSeconds : motion.ActionNorAttedEffDelay(), act::spawn(std::move(reaction)));
}

ActionPtr CSceneFight_Fighter_View::ActionHeroBeAttacked(int effect, int hp_change, int job) {
    // An effect that shares its number with a book lands as that book does, at once and silently.
    const bool as_book = BookOf(effect) != nullptr;
    const AttackMotion motion{.job = as_book ? job::kNone : job, .own_side = own_side_, .at_hero = true};
    // Only a blow without an effect number can show this sheet; a book's effect takes precedence
    // over the job.
    const bool darts = effect <= 0 && job == job::kQimen;
    const ActionPtr reaction = act::spawn({
        motion.ActionAttackHeroSound(),
        After(motion.RecoilLag(), act::on(portrait_, ActionShake())),
        ActionEffectOn(portrait_, darts ? ActionFrameAnim(motion.kQimenHitSheet) : ActionSkill(effect)),
        hp_change != 0 ? ActionShowHeroBeDamage(hp_change) : nullptr,
    });
    return After(as_book ? kSkillReactionSeconds : motion.ActionNorAttedEffDelay(), reaction);
}

// The indices belong to the list `from`. Only ready and fighting cards can carry an effect, as the
// other lists have no cards on show. A pair of areas not handled below ends after the opening and
// these effects.
ActionPtr CSceneFight_Fighter_View::ActionSkillAtOnceDieOrRelive(const Blow& blow, View& target_view,
                                                                 const Indices& indices, EBATTLE_AREA from,
                                                                 EBATTLE_AREA to) {
    engine::Actions steps{ActionBeginAttack(blow)};
    if (from == EBATTLE_AREA::kReady || from == EBATTLE_AREA::kFight) {
        engine::Actions effects;
        for (int index : indices) {
            const CBattleCardNode* card =
                from == EBATTLE_AREA::kReady ? target_view.GetCardInReady(index) : target_view.GetCardInFight(index);
            effects.push_back(ActionEffectOn(Face(card), ActionSkill(EffectOf(blow.book_id))));
        }
        steps.push_back(act::spawn(std::move(effects)));
    }

    // This branch only shows the deaths and moves no members. The two below do move them, when the
    // sequence gets that far, so their indices must still fit the side's lists at that moment.
    if (from == EBATTLE_AREA::kFight) {
        steps.push_back(target_view.ActionCardDie(indices, to));
    } else if (from == EBATTLE_AREA::kReady && to == EBATTLE_AREA::kDie) {
        steps.push_back(act::call([&target_view, indices] { target_view.OnSkillUpdateViewReadyDie(indices); }));
    } else if (from == EBATTLE_AREA::kDie && to == EBATTLE_AREA::kIdle) {
        steps.push_back(act::call([&target_view, indices] { target_view.OnSkillUpdateViewDieIdle(indices); }));
    }
    return act::sequence(std::move(steps));
}

void CSceneFight_Fighter_View::OnSkillUpdateViewReadyDie(const Indices& ready_indices) {
    fighter_->AddReadyToDie(ready_indices);
    OnSkillUpdateLiveNumWhenDataHaveUpdate(std::ssize(ready_indices));
}

void CSceneFight_Fighter_View::OnSkillUpdateViewDieIdle(const Indices& die_indices) {
    fighter_->AddDieToIdle(die_indices);
    OnSkillUpdateLiveNumWhenDataHaveUpdate(-std::ssize(die_indices));
}

// Once the members have moved, the lists count them, and the round's deaths must not count them again.
void CSceneFight_Fighter_View::OnSkillUpdateLiveNumWhenDataHaveUpdate(int deaths_moved) {
    // Three ready cards killed pass -3 here, two revived pass +2. The lists must have moved
    // already, since `ShowCounts` reads the result of both steps.
    fighter_->HuiheDieNum(-deaths_moved);
    ShowCounts();
}

}  // namespace VQScene
