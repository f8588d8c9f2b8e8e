// What each message of a battle's stream does. A message for a side that is not open, or for a card that is not there,
// is ignored; so is such a record of a list.
#include <algorithm>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/stage_tables.h"
#include "scenes/battle/battle_effects.h"
#include "scenes/battle/scene_fight.h"
#include "state/back_gk_info.h"

namespace VQScene {

using engine::ActionPtr;
using VQWav::SOUND_TYPE;
using namespace VQMSG;
namespace act = engine::act;

namespace {

constexpr float kPickedCardPauseSeconds = 0.05;

// Pairs of a buff's id and the sound that plays when it is added. An id without an entry is
// silent: 10 plays kHeal, 3 plays nothing.
constexpr std::pair<int, SOUND_TYPE> kBuffSounds[] = {
    {2, SOUND_TYPE::kPoison},
    {9, SOUND_TYPE::kWeaken},
    {10, SOUND_TYPE::kHeal},
    {12, SOUND_TYPE::kAttackRaised},
};

bool Contains(const Indices& indices, int index) {
    return std::ranges::find(indices, index) != indices.end();
}

// Each index that lies in a list of `size`, once.
template <class Record>
Indices IndicesIn(int size, std::span<const Record> records, I32 Record::*field) {
    Indices indices;
    for (const Record& record : records) {
        const int index = record.*field;
        // The order of first appearance is kept. With a size of 3, the indices 2, 5, 2, 0 and -1
        // give 2 and 0: 5 and -1 lie outside, and the second 2 is already there.
        if (index >= 0 && index < size && !Contains(indices, index)) indices.push_back(index);
    }
    return indices;
}

// The card that stands for the stage's opponent, who grows with every star won. Null for an unknown stage.
const VQData::CardRow* OpponentCard(int stage_id) {
    const VQData::CDataManager& data = CVQPublic::GetData();
    const VQData::StageRow* stage = data.stages->GetData(stage_id);
    if (!stage) return nullptr;
    const _GK* record = CVQPublic::GetBackGKInfo().GetData(stage_id);
    // The level is moved up by one to make a slot: no record or level -1 gives slot 0, level 0
    // gives slot 1, and kFullyBroken - 1 or more gives slot kFullyBroken. The stage's opponents
    // therefore need kFullyBroken + 1 entries.
    const int slot = record ? std::clamp(record->break_level.Get(), -1, _GK::kFullyBroken - 1) + 1 : 0;
    const VQData::OpponentRow* opponent = data.opponents->GetData(stage->opponents[slot]);
    return opponent ? data.cards->GetData(opponent->card_id) : nullptr;
}

}  // namespace

// Returns the message's animation.
ActionPtr CSceneFight::Play(Frame frame) {
    // A handler here changes the battle's state and returns an animation for the caller to play,
    // or null if there is nothing to play. A new message with an animation belongs in this switch,
    // one without in Apply.
    switch (frame.Id()) {
        case MsgId::kFightAddPowerR:
            return frame.PassTo(this, &CSceneFight::OnFightAddPowerR);
        case MsgId::kFightAddIdleReadyR:
            return frame.PassTo(this, &CSceneFight::OnFightAddIdleReadyR);
        case MsgId::kFightAddReadyFightR:
            return frame.PassTo(this, &CSceneFight::OnFightAddReadyFightR);
        case MsgId::kFightReadyFightR:
            return frame.PassTo(this, &CSceneFight::OnFightWaitReadyFightR);
        case MsgId::kFightAddFightDieR:
            return frame.PassTo(this, &CSceneFight::OnFightAddFightDieR);
        case MsgId::kFightAttackCardR:
            return frame.PassTo(this, &CSceneFight::OnFightAttackCardR);
        case MsgId::kFightAttackHeroR:
            return frame.PassTo(this, &CSceneFight::OnFightAttackHeroR);
        case MsgId::kFightSkillR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillR);
        case MsgId::kFightSkillHeroR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillHeroR);
        case MsgId::kFightSkillDieIdleR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillDieIdleR);
        case MsgId::kFightSkillFightIdleR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillFightIdleR);
        case MsgId::kFightSkillFightDieR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillFightDieR);
        case MsgId::kFightSkillReadyDieR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillReadyDieR);
        case MsgId::kFightReflexEffect:
            return frame.PassTo(this, &CSceneFight::OnFightReflexR);
        case MsgId::kFightReboundEffect:
            return frame.PassTo(this, &CSceneFight::OnFightReboundR);
        case MsgId::kFightBlockEffect:
            return frame.PassTo(this, &CSceneFight::OnFightBlockR);
        case MsgId::kFightSuckBloodEffect:
            return frame.PassTo(this, &CSceneFight::OnFightSuckBloodR);
        case MsgId::kFightPoisonEffect:
            return frame.PassTo(this, &CSceneFight::OnFightPoisonR);
        case MsgId::kFightDodgeEffect:
            return frame.PassTo(this, &CSceneFight::OnFightDodgeR);
        case MsgId::kFightCritEffect:
            return frame.PassTo(this, &CSceneFight::OnFightCriticalR);
        case MsgId::kFightRestraintEffect:
            return frame.PassTo(this, &CSceneFight::OnFightRestrainR);
        default:
            // An id that neither switch knows ends in the default of Apply and has no effect.
            Apply(frame);
            return nullptr;
    }
}

// The messages that take no time. The battle's beginning and the server's waiting need nothing done.
void CSceneFight::Apply(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kFightInitSideR:
            return frame.PassTo(this, &CSceneFight::OnFightInitSideR);
        case MsgId::kFightInitCardR:
            return frame.PassTo(this, &CSceneFight::OnFightInitCardR);
        case MsgId::kFightInitHeroR:
            return frame.PassTo(this, &CSceneFight::OnFightInitHeroR);
        case MsgId::kFightInitBookR:
            return frame.PassTo(this, &CSceneFight::OnFightInitBookR);
        case MsgId::kFightInitEndR:
            return frame.PassTo(this, &CSceneFight::OnFightInitEndR);
        case MsgId::kFightBeginHuiheR:
            return frame.PassTo(this, &CSceneFight::OnFightBeginHuiHeR);
        case MsgId::kFightAddLidaoliR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillAddPowerR);
        case MsgId::kFightBuffAddR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillBufferAddR);
        case MsgId::kFightBuffDelR:
            return frame.PassTo(this, &CSceneFight::OnFightSkillBufferDelR);
        case MsgId::kFightAddQiangshengEffect:
            return frame.PassTo(this, &CSceneFight::OnFightAddQiangShengR);
        case MsgId::kFightEraseQiangshengEffect:
            return frame.PassTo(this, &CSceneFight::OnFightDelQiangShengR);
        case MsgId::kFightWinR:
            return frame.PassTo(this, &CSceneFight::OnFightWinR);
        case MsgId::kFightEndR:
            return frame.PassTo(this, &CSceneFight::OnFightEndR);
        case MsgId::kFightBeginR:
            return frame.PassTo(this, &CSceneFight::OnFightBeginR);
        case MsgId::kFightReadyWaitR:
            return frame.PassTo(this, &CSceneFight::OnFightReadyWaitR);
        case MsgId::kGetDataR:
            return frame.PassTo(this, &CSceneFight::OnGetDataR);
        default:
            return;
    }
}

CSceneFight::Side* CSceneFight::SideOf(EFIGHTER side) {
    const auto index = static_cast<size_t>(side);
    // The cast turns a negative value into a huge one, so this one comparison rejects values on
    // both ends of the range.
    return index < sides_.size() ? &sides_[index] : nullptr;
}

CSceneFight_Fighter_View* CSceneFight::ViewOf(EFIGHTER side) const {
    return GetFighter(side) ? GetFighter(side)->GetView() : nullptr;
}

// Besides the side, this checks that a card stands at the index in the fight area. Handlers use it
// as their test of a message, and may then use the fighter and that member without further checks.
CSceneFight_Fighter_View* CSceneFight::ViewOf(EFIGHTER side, int index) const {
    return MemberAt(side, index) ? ViewOf(side) : nullptr;
}

CSceneFight_Member* CSceneFight::MemberAt(EFIGHTER side, int index) const {
    return GetFighter(side) ? GetFighter(side)->GetFightMem(index) : nullptr;
}

// --- The opening ---

void CSceneFight::OnFightInitSideR(const MSG_FIGHT_INIT_SIDE_R& msg) {
    Side* side = SideOf(msg.side);
    if (!side) return;
    // The fighter and its view are made once per side. A repeated message for an open side goes
    // past this block and just sets the numbers and the name again.
    if (!side->fighter) {
        side->fighter = std::make_unique<CSceneFight_Fighter>(msg.side);
        View* view = engine::make<View>(*this, msg.side == EFIGHTER::kOwn);
        view->InitView(Root());
        side->fighter->SetView(view, true);
        view->CreareReadyZone();
        view->CreateFightZone();
        // The card, hero and book messages carry no side, so they go to the side that was opened
        // last.
        current_side_ = msg.side;
    }
    CSceneFight_Fighter& fighter = *side->fighter;
    fighter.SetHp(msg.hp, msg.max_hp);
    fighter.SetLeader(msg.leader_points, 0);
    fighter.SetName(msg.name);
    fighter.SetLevel(msg.level);
    if (msg.side == EFIGHTER::kEnemy && chapter_id_ > 0) {
        // In the tower the enemy wears the picture of the guardian's card, elsewhere that of the
        // stage's current opponent. If no card is found, the picture is left as it was.
        const VQData::CardRow* card = tower_ ? GetData().cards->GetData(guardian_) : OpponentCard(chapter_id_);
        if (card) fighter.SetImageId(card->picture);
    }
}

void CSceneFight::OnFightInitCardR(const MSG_FIGHT_INIT_CARD_R& msg) {
    if (auto* fighter = GetFighter(current_side_)) fighter->AddIdle(msg.stats, msg.card);
}

void CSceneFight::OnFightInitHeroR(const MSG_FIGHT_INIT_HERO_R& msg) {
    if (auto* fighter = GetFighter(current_side_)) fighter->AddIdle(msg.stats, &msg.hero);
}

void CSceneFight::OnFightInitBookR(const MSG_FIGHT_INIT_BOOK_R& msg) {
    const CSceneFight_Fighter* fighter = GetFighter(current_side_);
    // The book goes to each hero among the idle cards of the current side, so the hero's message
    // must come first: a book that arrives before it reaches nobody.
    for (int index = 0; fighter && index < fighter->GetIdleSize(); ++index) {
        if (fighter->GetIdleMem(index)->IsHero()) fighter->GetIdleMem(index)->AddBook(msg.book);
    }
}

void CSceneFight::OnFightInitEndR(const MSG_FIGHT_INIT_END_R&) {
    // From here until OnFightWinR names a winner, the field holds the player's own side.
    current_side_ = EFIGHTER::kOwn;
    init_done_ = true;
}

// --- Turns and moves ---

ActionPtr CSceneFight::OnFightAddPowerR(const MSG_FIGHT_ADD_POWER_R& msg) {
    CSceneFight_Fighter* fighter = GetFighter(msg.side);
    if (!fighter) return nullptr;
    ActionPtr closing_ranks;
    // A positive change is the moment when cards that died or were repelled really leave the fight
    // area, on both sides and not just on the one named. The lists change at once, while the two
    // returned slides play together. Without a positive change the pending cards stay where they
    // are.
    if (msg.change > 0) closing_ranks = act::spawn({FlushPending(sides_[0]), FlushPending(sides_[1])});
    fighter->SetLeader(msg.leader_points, msg.change);
    ShowTurn(msg.side);
    return closing_ranks;
}

// Carries out what LeaveFight has noted: takes the dead and the repelled out of the fight area and
// returns the slide of the cards that close the gaps.
ActionPtr CSceneFight::FlushPending(Side& side) {
    if (!side.fighter) return nullptr;
    View& view = *side.fighter->GetView();
    view.CancelPicks();
    // Both lists are emptied as they are read, so that the next flush does not take out other
    // cards that have since moved to the same places.
    const Indices dead = std::exchange(side.fight_to_die, {});
    Indices repelled = std::exchange(side.fight_to_idle, {});
    Indices all = dead;
    all.insert(all.end(), repelled.begin(), repelled.end());
    // The view is asked before the fighter's lists change, because the places in the list still
    // count all the cards.
    ActionPtr slide = view.ActionRemoveFight(all);

    side.fighter->AddFightToDie(dead);
    // Both lists count the places as they were before the dead left.
    for (int& index : repelled) index -= std::ranges::count_if(dead, [index](int gone) { return gone < index; });
    // With dead 1 and 3 and repelled 2 and 4, one of the dead stood before 2 and two stood before
    // 4, so the repelled are now at 1 and 2.
    side.fighter->AddFightToIdle(repelled);
    // The pending dead are now in the dead list, so the count that was raised for them starts
    // afresh.
    side.fighter->ReSetHuiheDieCount();
    return slide;
}

ActionPtr CSceneFight::OnFightAddIdleReadyR(const MSG_FIGHT_ADD_IDLE_READY_R& msg) {
    CSceneFight_Fighter* fighter = GetFighter(msg.side);
    if (!fighter || !fighter->GetIdleMem(msg.idle_index)) return nullptr;
    // The card moves in the fighter first, and the view then animates the ready area as it has
    // become.
    fighter->AddIdleToReady(msg.idle_index);
    return fighter->GetView()->ActionMoveIdleToReady();
}

ActionPtr CSceneFight::OnFightAddReadyFightR(const MSG_FIGHT_ADD_READY_FIGHT_R& msg) {
    CSceneFight_Fighter* fighter = GetFighter(msg.side);
    if (!fighter || !fighter->GetReadyMem(msg.ready_index)) return nullptr;
    // Here the view comes first, since ready_index names the place that the card has before
    // AddReadyToFight takes it away.
    ActionPtr slide = fighter->GetView()->ActionRemoveReady({msg.ready_index});
    fighter->AddReadyToFight(msg.ready_index);
    return slide;
}

ActionPtr CSceneFight::OnFightWaitReadyFightR(const MSG_FIGHT_READY_FIGHT_R& msg) {
    // The move is that of OnFightAddReadyFightR, with a short pause after it before the stream
    // goes on.
    return act::sequence({OnFightAddReadyFightR({.side = msg.side, .ready_index = msg.ready_index}),
                          act::wait(kPickedCardPauseSeconds)});
}

ActionPtr CSceneFight::OnFightAddFightDieR(const MSG_FIGHT_ADD_FIGHT_DIE_R& msg) {
    // LeaveFight returns the index only if the card is there and is not leaving yet, so a death
    // that is told twice is animated once.
    const Indices dead = LeaveFight(msg.side, {msg.index}, EBATTLE_AREA::kDie);
    return dead.empty() ? nullptr : ViewOf(msg.side)->ActionCardDie(dead);
}

// Notes cards that are to leave the fight area and returns those that were newly noted. The cards
// keep their places until FlushPending runs, so the indices of the messages in between still fit.
Indices CSceneFight::LeaveFight(EFIGHTER side_id, const Indices& indices, EBATTLE_AREA to) {
    Indices leaving;
    for (int index : indices) {
        if (!MemberAt(side_id, index)) continue;
        // The pointer needs no check: MemberAt found a card, so the side exists and has a fighter.
        Side& side = *SideOf(side_id);
        // A card leaves once, and the first message decides where to. If index 2 is noted as dead
        // and then named as repelled, the second call leaves it out.
        if (Contains(side.fight_to_die, index) || Contains(side.fight_to_idle, index)) continue;
        (to == EBATTLE_AREA::kDie ? side.fight_to_die : side.fight_to_idle).push_back(index);
        // The dead are counted now although they are moved later. Repelled cards do not count.
        if (to == EBATTLE_AREA::kDie) side.fighter->HuiheDieNum(1);
        leaving.push_back(index);
    }
    return leaving;
}

void CSceneFight::OnFightWinR(const MSG_FIGHT_WIN_R& msg) {
    // The field that named the side being filled during the opening now holds the winner.
    current_side_ = msg.winner;
}

// --- Attacks and skills ---

ActionPtr CSceneFight::OnFightAttackCardR(const MSG_FIGHT_ATTACK_CARD_R& msg) {
    const CSceneFight_Member* attacker = MemberAt(msg.actor.side, msg.actor.index);
    // The single target is passed as a list of one, so that an attack and a skill share
    // StrikeCards.
    return attacker ? StrikeCards(msg.actor, attacker->GetJob(), std::span(&msg.target, 1),
                                  &CSceneFight::OnFightAttackCardREnd)
                    : nullptr;
}

ActionPtr CSceneFight::OnFightAttackHeroR(const MSG_FIGHT_ATTACK_HERO_R& msg) {
    const CSceneFight_Member* attacker = MemberAt(msg.actor.side, msg.actor.index);
    return attacker ? StrikeHero(msg.actor, attacker->GetJob(), msg.target, &CSceneFight::OnFightAttackHeroREnd)
                    : nullptr;
}

ActionPtr CSceneFight::OnFightSkillR(const MSG_FIGHT_SKILL_R& msg) {
    // The list must not be empty: the first record is read below, and StrikeCards takes the side
    // from it.
    if (msg.list.empty() || !MemberAt(msg.actor.side, msg.actor.index)) return nullptr;
    PlaySound(SOUND_TYPE::kCastSkill);
    // The first target alone decides whether the healing sound is added.
    if (msg.list[0].hp_change > 0) PlaySound(SOUND_TYPE::kRestore);
    return StrikeCards(msg.actor, job::kNone, msg.list, &CSceneFight::OnFightSkillREnd);
}

ActionPtr CSceneFight::OnFightSkillHeroR(const MSG_FIGHT_SKILL_HERO_R& msg) {
    if (!MemberAt(msg.actor.side, msg.actor.index)) return nullptr;
    if (msg.hp_change > 0) PlaySound(SOUND_TYPE::kRestore);
    // The hero is found by side, so the target is made up without an index.
    return StrikeHero(msg.actor, job::kNone, {.side = msg.target_side, .hp_change = msg.hp_change, .hp = msg.hp},
                      &CSceneFight::OnFightSkillHeroREnd);
}

// The hit points change when the animation has ended.
ActionPtr CSceneFight::StrikeCards(const FightActor& actor, int job, std::span<const FightTarget> targets,
                                   CardsEnd end_step) {
    // The first target sets the side for the whole blow. The caller must have checked that the
    // list is not empty and that the actor is there, since the actor's view is used below without
    // a test.
    const EFIGHTER target_side = targets.front().side;
    if (!GetFighter(target_side)) return nullptr;
    std::vector<View::Hit> hits;
    for (const FightTarget& target : targets) {
        // A target on the other side or without a card gets no hit in the animation, but it stays
        // in the list that goes to the end step.
        if (target.side == target_side && MemberAt(target_side, target.index)) {
            hits.push_back({target.index, target.hp_change});
        }
    }
    // The targets are copied because the span merely borrows them from the message, while this
    // step runs after the animation.
    const auto end = [this, end_step, actor, kept = std::vector(targets.begin(), targets.end())] {
        (this->*end_step)(actor, kept);
    };
    const View::Blow blow{actor.index, actor.book_id, job};
    return act::sequence({ViewOf(actor.side)->ActionAttackCard(blow, *ViewOf(target_side), hits), act::call(end)});
}

ActionPtr CSceneFight::StrikeHero(const FightActor& actor, int job, const FightTarget& target, HeroEnd end_step) {
    // The actor must have been checked by the caller; the target's side is checked here.
    View* target_view = ViewOf(target.side);
    if (!target_view) return nullptr;
    const auto end = [this, end_step, actor, target] { (this->*end_step)(actor, target); };
    const View::Blow blow{actor.index, actor.book_id, job};
    return act::sequence({ViewOf(actor.side)->ActionAttackHero(blow, *target_view, target.hp_change), act::call(end)});
}

void CSceneFight::OnFightAttackCardREnd(const FightActor& actor, std::span<const FightTarget> targets) {
    // What is handed over is hp, the value after the blow, and not hp_change, which served the
    // animation. Nothing is subtracted here.
    GetFighter(actor.side)->AttackCard(actor.index, actor.hp);
    for (const FightTarget& target : targets) {
        // The kept list can still hold targets that the animation left out, so each side is
        // checked anew.
        if (auto* fighter = GetFighter(target.side)) fighter->CardAttacked(target.index, target.hp);
    }
}

void CSceneFight::OnFightAttackHeroREnd(const FightActor& actor, const FightTarget& target) {
    // Neither side needs a check: the attack's handler found the actor, and StrikeHero went on
    // only with a view for the target.
    GetFighter(actor.side)->AttackHero(actor.index, actor.hp);
    GetFighter(target.side)->HeroAttacked(target.hp);
}

void CSceneFight::OnFightSkillAddPowerR(const MSG_FIGHT_ADD_LIDAOLI_R& msg) {
    // Sets the leader points in the middle of a turn. Unlike OnFightAddPowerR, it neither shows a
    // turn nor takes pending cards out.
    if (auto* fighter = GetFighter(msg.side)) fighter->SetLeader(msg.leader_points, msg.change);
}

ActionPtr CSceneFight::OnFightSkillDieIdleR(const MSG_FIGHT_SKILL_DIE_IDLE_R& msg) {
    View* view = ViewOf(msg.actor.side, msg.actor.index);
    if (!view) return nullptr;
    // The indices count places in the dead list of the actor's own side; the side in each record
    // is not looked at.
    const Indices revived = IndicesIn<FightTarget>(view->GetFighter().GetDieSize(), msg.list, &FightTarget::index);
    if (revived.empty()) return nullptr;
    // Revived cards come off the count of the dead: two of them add -2. The signed std::ssize
    // matters, since negating an unsigned size would give a huge number.
    view->GetFighter().HuiheDieNum(-std::ssize(revived));
    return view->ActionSkillAtOnceDieOrRelive({msg.actor.index, msg.actor.book_id}, *view, revived, EBATTLE_AREA::kDie,
                                              EBATTLE_AREA::kIdle);
}

ActionPtr CSceneFight::OnFightSkillFightIdleR(const MSG_FIGHT_SKILL_FIGHT_IDLE_R& msg) {
    return DriveOut(msg.actor, msg.list, EBATTLE_AREA::kIdle);
}

ActionPtr CSceneFight::OnFightSkillFightDieR(const MSG_FIGHT_SKILL_FIGHT_DIE_R& msg) {
    return DriveOut(msg.actor, msg.list, EBATTLE_AREA::kDie);
}

// Serves the skills that repel and those that kill, which differ just in the area the cards go to.
// The cards are noted and animated here but stay in the fighter's list until FlushPending.
ActionPtr CSceneFight::DriveOut(const FightActor& actor, std::span<const FightTarget> targets, EBATTLE_AREA to) {
    View* view = ViewOf(actor.side, actor.index);
    View* target_view = targets.empty() ? nullptr : ViewOf(targets.front().side);
    if (!view || !target_view) return nullptr;
    // All the indices are read as places on the first target's side. Those out of range or
    // repeated drop out here, and LeaveFight then drops the cards that are already leaving.
    const Indices named = IndicesIn(target_view->GetFighter().GetFightSize(), targets, &FightTarget::index);
    const Indices leaving = LeaveFight(targets.front().side, named, to);
    if (leaving.empty()) return nullptr;
    return view->ActionSkillAtOnceDieOrRelive({actor.index, actor.book_id}, *target_view, leaving, EBATTLE_AREA::kFight,
                                              to);
}

ActionPtr CSceneFight::OnFightSkillReadyDieR(const MSG_FIGHT_SKILL_READY_DIE_R& msg) {
    View* view = ViewOf(msg.side, msg.index);
    CSceneFight_Fighter* target = GetFighter(msg.list.common);
    if (!view || !target) return nullptr;
    // The side of the targets stands once for the whole list, in its common part, and the indices
    // count places in the ready area.
    const Indices dead = IndicesIn<ReadyTarget>(target->GetReadySize(), msg.list, &ReadyTarget::ready_index);
    if (dead.empty()) return nullptr;
    // Cards that die in the ready area do not pass through LeaveFight, so they are counted here.
    target->HuiheDieNum(std::ssize(dead));
    return view->ActionSkillAtOnceDieOrRelive({msg.index, msg.book_id}, *target->GetView(), dead, EBATTLE_AREA::kReady,
                                              EBATTLE_AREA::kDie);
}

// --- Effects on one card ---

void CSceneFight::OnFightSkillBufferAddR(const MSG_FIGHT_BUFF_ADD_R& msg) {
    View* view = ViewOf(msg.side, msg.index);
    if (!view) return;
    view->AddBuff(msg.index, msg.buff_id);
    // The attack comes with the message and is handed on as it is; nothing is worked out from the
    // buff's id.
    view->SetAddAttact(msg.index, msg.attack);
    for (const auto& [buff_id, sound] : kBuffSounds) {
        if (buff_id == msg.buff_id) PlaySound(sound);
    }
}

void CSceneFight::OnFightSkillBufferDelR(const MSG_FIGHT_BUFF_DEL_R& msg) {
    View* view = ViewOf(msg.side, msg.index);
    if (!view) return;
    view->RemoveBuff(msg.index, msg.buff_id);
    // Taking a buff away also brings a new attack value, which must replace the one shown while
    // the buff was there.
    view->SetAddAttact(msg.index, msg.attack);
}

void CSceneFight::OnFightAddQiangShengR(const MSG_FIGHT_ADD_QIANGSHENG_EFFECT& msg) {
    CSceneFight_Member* member = MemberAt(msg.side, msg.index);
    if (!member) return;
    member->SetHp(msg.hp, msg.max_hp);
    ViewOf(msg.side)->SetQiangsheng(msg.index, msg.hp);
}

void CSceneFight::OnFightDelQiangShengR(const MSG_FIGHT_ERASE_QIANGSHENG_EFFECT& msg) {
    CSceneFight_Member* member = MemberAt(msg.side, msg.index);
    if (!member) return;
    member->SetHp(msg.hp);  // First, since no maximum is taken that lies below the hit points.
    // If 150 of 150 falls to 100 of 100, the hit points are already 100 when the maximum of 100
    // arrives, so it is accepted.
    member->SetHp(msg.hp, msg.max_hp);
    ViewOf(msg.side)->SetQiangsheng(msg.index, msg.hp);
}

// Changes the member's hit points at once and leaves the number on the card to end_step, after the
// animation. The index must name a card in the fight area, which the callers make sure of through
// ViewOf.
ActionPtr CSceneFight::ChangeHp(View& view, int index, int hp_change, ActionPtr animation, EffectEnd end_step) {
    CSceneFight_Member& member = *view.GetFighter().GetFightMem(index);
    // The sum is made in 64 bits, so it cannot overflow before Saturate narrows it: 2,000,000,000
    // + 1,000,000,000 would not fit into 32 signed bits.
    member.SetHp(VQData::Saturate(int64_t{member.GetHp()} + hp_change));
    // The step keeps a reference to the view, so the view must live until the animation has ended.
    return act::sequence(
        {std::move(animation), act::call([this, end_step, &view, index] { (this->*end_step)(view, index); })});
}

// The card's number shows the member's hit points as they are when the effect has played.
void CSceneFight::ShowHp(View& view, int index) {
    // The card may have left its place while the effect played, so it is looked up again. If
    // several changes came in the meantime, the number shows their total.
    if (const CSceneFight_Member* member = view.GetFighter().GetFightMem(index)) view.SetAddHp(index, member->GetHp());
}

ActionPtr CSceneFight::OnFightReflexR(const MSG_FIGHT_REFLEX_EFFECT& msg) {
    // Differs from OnFightReboundR in the effect that is played and in the end step; the rest is
    // in ReturnHarm.
    return ReturnHarm(msg.side, msg.index, msg.source_index, battle_effect::kReflex, msg.hp_change,
                      &CSceneFight::OnFightReflexEffectREnd);
}

ActionPtr CSceneFight::OnFightReboundR(const MSG_FIGHT_REBOUND_EFFECT& msg) {
    return ReturnHarm(msg.side, msg.index, msg.source_index, battle_effect::kRebound, msg.hp_change,
                      &CSceneFight::OnFightReboundEffectREnd);
}

ActionPtr CSceneFight::ReturnHarm(EFIGHTER side, int index, int source_index, int effect, int hp_change,
                                  EffectEnd end_step) {
    View* view = ViewOf(side, index);
    // The source stands on the side opposite to the card whose hit points change. If either card
    // is missing, neither the animation nor the change takes place.
    View* source_view = ViewOf(OtherSide(side), source_index);
    if (!view || !source_view) return nullptr;
    // The animation is an argument, so it is built before ChangeHp alters the member and still
    // finds the old hit points.
    return ChangeHp(*view, index, hp_change,
                    view->ActionThenFlyNumEx(*source_view, source_index, index, effect, hp_change), end_step);
}

ActionPtr CSceneFight::OnFightBlockR(const MSG_FIGHT_BLOCK_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    if (!view) return nullptr;
    // The hit points change with the message, while the block's sign and number fly first and the
    // card's own number follows them.
    return ChangeHp(*view, msg.index, msg.hp_change,
                    view->ActionFlyCharThenFlyNum(msg.index, EATTACKEFFE::kBlock, msg.hp_change),
                    &CSceneFight::OnFightBlockEffectREnd);
}

ActionPtr CSceneFight::OnFightSuckBloodR(const MSG_FIGHT_SUCK_BLOOD_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    if (!view) return nullptr;
    // The sound is asked for when the message is handled, not as a part of the returned animation.
    PlaySound(SOUND_TYPE::kHeal);
    return ChangeHp(*view, msg.index, msg.hp_change,
                    view->ActionThenFlyNum(msg.index, battle_effect::kSuckBlood, msg.hp_change),
                    &CSceneFight::OnFightSuckBloodEffectREnd);
}

ActionPtr CSceneFight::OnFightPoisonR(const MSG_FIGHT_POISON_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    // A card that is gone makes neither sound nor animation, since this check comes before both.
    if (!view) return nullptr;
    PlaySound(SOUND_TYPE::kPoison);
    return ChangeHp(*view, msg.index, msg.hp_change,
                    view->ActionThenFlyNum(msg.index, battle_effect::kPoison, msg.hp_change),
                    &CSceneFight::OnFightPoisonEffectREnd);
}

ActionPtr CSceneFight::OnFightDodgeR(const MSG_FIGHT_DODGE_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    // A dodge changes no hit points, so the animation gets 0 as its number and there is no end
    // step.
    return view ? view->ActionFlyCharThenFlyNum(msg.index, EATTACKEFFE::kDodge, 0) : nullptr;
}

ActionPtr CSceneFight::OnFightCriticalR(const MSG_FIGHT_CRIT_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    // This just announces the critical hit; no hit points change here.
    return view ? view->ActionFlyCharThenFlyNum(msg.index, EATTACKEFFE::kCritical, 0) : nullptr;
}

ActionPtr CSceneFight::OnFightRestrainR(const MSG_FIGHT_RESTRAINT_EFFECT& msg) {
    View* view = ViewOf(msg.side, msg.index);
    // The last argument, which carries a change of hit points for a block, carries the job here.
    return view ? view->ActionFlyCharThenFlyNum(msg.index, EATTACKEFFE::kRestraint, msg.job) : nullptr;
}

}  // namespace VQScene
