// The stream that replays a battle, and the player's two requests during it. An index is a position in one of a
// side's four lists: the fight list, unless its name says otherwise.
#pragma once

#include "net/codes.h"
#include "net/frame.h"

namespace VQMSG {

using Side = Packed<EFIGHTER>;

struct _FCARD {
    I32 level;
    I32 card_id;
};

struct _FHERO {
    I32 woman;
    I32 star;
    I32 job;
    I32 level;
};

struct _FBOOK {
    I32 level;
    I32 book_id;
};

struct FighterStats {
    I32 leader_cost;
    I32 max_hp;
    I32 hp;
    I32 attack;
};

// The card that acts, and its hit points afterwards.
struct FightActor {
    Side side;
    I32 index;
    I32 book_id;  // 0 or less: a normal attack
    I32 hp_change;
    I32 hp;
};

struct FightTarget {
    Side side;
    I32 index;
    I32 hp_change;
    I32 hp;
};

inline constexpr size_t kMaxFightTargets = 64;

// --- The opening ---

struct MSG_FIGHT_BEGIN_R {
    BareHeader<MsgId::kFightBeginR, 15> header;
};

// The cards, hero and books that follow belong to this side.
struct MSG_FIGHT_INIT_SIDE_R {
    BareHeader<MsgId::kFightInitSideR, 68> header;
    Side side;
    I32 level;
    Name name;
    I32 leader_points;
    I32 max_hp;
    I32 hp;
};

struct MSG_FIGHT_INIT_CARD_R {
    BareHeader<MsgId::kFightInitCardR, 39> header;
    FighterStats stats;
    _FCARD card;
};

struct MSG_FIGHT_INIT_HERO_R {
    BareHeader<MsgId::kFightInitHeroR, 47> header;
    FighterStats stats;
    _FHERO hero;
};

struct MSG_FIGHT_INIT_BOOK_R {
    BareHeader<MsgId::kFightInitBookR, 23> header;
    _FBOOK book;
};

struct MSG_FIGHT_INIT_END_R {
    BareHeader<MsgId::kFightInitEndR, 15> header;
};

// --- Rounds and moves ---

struct MSG_FIGHT_BEGIN_HUIHE_R {
    BareHeader<MsgId::kFightBeginHuiheR, 19> header;
    I32 round;
};

// A positive change begins the side's turn, and the cards that left the fight give up their places.
struct MSG_FIGHT_ADD_POWER_R {
    BareHeader<MsgId::kFightAddPowerR, 27> header;
    Side side;
    I32 change;
    I32 leader_points;
};

struct MSG_FIGHT_ADD_IDLE_READY_R {
    BareHeader<MsgId::kFightAddIdleReadyR, 23> header;
    Side side;
    I32 idle_index;
};

struct MSG_FIGHT_ADD_READY_FIGHT_R {
    BareHeader<MsgId::kFightAddReadyFightR, 23> header;
    Side side;
    I32 ready_index;
};

struct MSG_FIGHT_ADD_FIGHT_DIE_R {
    BareHeader<MsgId::kFightAddFightDieR, 23> header;
    Side side;
    I32 index;
};

struct MSG_FIGHT_ATTACK_CARD_R {
    BareHeader<MsgId::kFightAttackCardR, 51> header;
    FightActor actor;
    FightTarget target;
};

struct MSG_FIGHT_ATTACK_HERO_R {
    BareHeader<MsgId::kFightAttackHeroR, 51> header;
    FightActor actor;
    FightTarget target;  // its index means nothing
};

struct MSG_FIGHT_WIN_R {
    BareHeader<MsgId::kFightWinR, 19> header;
    Side winner;
};

struct MSG_FIGHT_END_R {
    BareHeader<MsgId::kFightEndR, 15> header;
};

// --- Skills ---

template <MsgId Id>
struct SkillOnCards {
    BareHeader<Id, 39> header;
    FightActor actor;
    List<FightTarget, kMaxFightTargets> list;
};
using MSG_FIGHT_SKILL_R = SkillOnCards<MsgId::kFightSkillR>;
using MSG_FIGHT_SKILL_DIE_IDLE_R = SkillOnCards<MsgId::kFightSkillDieIdleR>;  // revives; the indices are the die list's
using MSG_FIGHT_SKILL_FIGHT_IDLE_R = SkillOnCards<MsgId::kFightSkillFightIdleR>;  // sends back
using MSG_FIGHT_SKILL_FIGHT_DIE_R = SkillOnCards<MsgId::kFightSkillFightDieR>;    // kills

struct ReadyTarget {
    I32 ready_index;
    Unused<4> unused_4;
};

// Kills cards before they enter the fight.
struct MSG_FIGHT_SKILL_READY_DIE_R {
    BareHeader<MsgId::kFightSkillReadyDieR, 35> header;
    Side side;
    I32 index;
    I32 book_id;
    List<ReadyTarget, kMaxFightTargets, Side> list;  // `list.common` is the targets' side
};

struct MSG_FIGHT_ADD_LIDAOLI_R {
    BareHeader<MsgId::kFightAddLidaoliR, 47> header;
    FightActor actor;
    Side side;
    I32 change;
    I32 leader_points;
};

struct MSG_FIGHT_SKILL_HERO_R {
    BareHeader<MsgId::kFightSkillHeroR, 47> header;
    FightActor actor;
    Side target_side;
    I32 hp_change;
    I32 hp;
};

// --- Effects on one card ---

template <MsgId Id>
struct BuffChange {
    BareHeader<Id, 31> header;
    Side side;
    I32 index;
    I32 buff_id;
    I32 attack;
};
using MSG_FIGHT_BUFF_ADD_R = BuffChange<MsgId::kFightBuffAddR>;
using MSG_FIGHT_BUFF_DEL_R = BuffChange<MsgId::kFightBuffDelR>;

// The card's hit points are raised, and lowered again.
struct MSG_FIGHT_ADD_QIANGSHENG_EFFECT {
    BareHeader<MsgId::kFightAddQiangshengEffect, 35> header;
    Side side;
    I32 index;
    Unused<4> unused_23;
    I32 hp;
    I32 max_hp;
};

struct MSG_FIGHT_ERASE_QIANGSHENG_EFFECT {
    BareHeader<MsgId::kFightEraseQiangshengEffect, 31> header;
    Side side;
    I32 index;
    I32 hp;
    I32 max_hp;
};

// Harm that the source card, on the other side, sends back.
template <MsgId Id>
struct ReturnedHarm {
    Header<Id, 35> header;
    I32 source_index;
    Side side;
    I32 index;
    I32 hp_change;
};
using MSG_FIGHT_REFLEX_EFFECT = ReturnedHarm<MsgId::kFightReflexEffect>;
using MSG_FIGHT_REBOUND_EFFECT = ReturnedHarm<MsgId::kFightReboundEffect>;

template <MsgId Id>
struct HpEffect {
    BareHeader<Id, 27> header;
    Side side;
    I32 index;
    I32 hp_change;
};
using MSG_FIGHT_BLOCK_EFFECT = HpEffect<MsgId::kFightBlockEffect>;
using MSG_FIGHT_SUCK_BLOOD_EFFECT = HpEffect<MsgId::kFightSuckBloodEffect>;
using MSG_FIGHT_POISON_EFFECT = HpEffect<MsgId::kFightPoisonEffect>;

struct MSG_FIGHT_DODGE_EFFECT {
    BareHeader<MsgId::kFightDodgeEffect, 23> header;
    Side side;
    I32 index;
};

struct MSG_FIGHT_CRIT_EFFECT {
    BareHeader<MsgId::kFightCritEffect, 23> header;
    Side side;
    I32 index;
};

struct MSG_FIGHT_RESTRAINT_EFFECT {
    BareHeader<MsgId::kFightRestraintEffect, 27> header;
    Side side;
    I32 index;
    I32 job;
};

// --- The player's part ---

// The cards that the player sends into the fight.
struct MSG_FIGHT_READY_WAIT {
    BareHeader<MsgId::kFightReadyWait, 83> header;
    List<I32, 16> ready_indices;
};

// The server waits for the player's pick.
struct MSG_FIGHT_READY_WAIT_R {
    BareHeader<MsgId::kFightReadyWaitR, 15> header;
};

// The server is to pick for the rest of the battle.
struct MSG_FIGHT_AUTO {
    BareHeader<MsgId::kFightAuto, 15> header;
};

// A picked card enters the fight.
struct MSG_FIGHT_READY_FIGHT_R {
    BareHeader<MsgId::kFightReadyFightR, 23> header;
    Side side;
    I32 ready_index;
};

static_assert(kLengthsAddUp<MSG_FIGHT_BEGIN_R, MSG_FIGHT_INIT_SIDE_R, MSG_FIGHT_INIT_CARD_R, MSG_FIGHT_INIT_HERO_R,
                            MSG_FIGHT_INIT_BOOK_R, MSG_FIGHT_INIT_END_R, MSG_FIGHT_BEGIN_HUIHE_R, MSG_FIGHT_ADD_POWER_R,
                            MSG_FIGHT_ADD_IDLE_READY_R, MSG_FIGHT_ADD_READY_FIGHT_R, MSG_FIGHT_ADD_FIGHT_DIE_R,
                            MSG_FIGHT_ATTACK_CARD_R, MSG_FIGHT_ATTACK_HERO_R, MSG_FIGHT_WIN_R, MSG_FIGHT_END_R,
                            MSG_FIGHT_SKILL_R, MSG_FIGHT_SKILL_READY_DIE_R, MSG_FIGHT_ADD_LIDAOLI_R,
                            MSG_FIGHT_SKILL_HERO_R, MSG_FIGHT_ADD_QIANGSHENG_EFFECT, MSG_FIGHT_ERASE_QIANGSHENG_EFFECT,
                            MSG_FIGHT_BUFF_ADD_R, MSG_FIGHT_REFLEX_EFFECT, MSG_FIGHT_BLOCK_EFFECT,
                            MSG_FIGHT_DODGE_EFFECT, MSG_FIGHT_CRIT_EFFECT, MSG_FIGHT_RESTRAINT_EFFECT,
                            MSG_FIGHT_READY_WAIT, MSG_FIGHT_READY_WAIT_R, MSG_FIGHT_AUTO, MSG_FIGHT_READY_FIGHT_R>);
PIN_OFFSET(MSG_FIGHT_INIT_SIDE_R, leader_points, 56);
PIN_OFFSET(MSG_FIGHT_ATTACK_CARD_R, target, 35);
PIN_OFFSET(MSG_FIGHT_SKILL_READY_DIE_R, list, 27);
PIN_OFFSET(MSG_FIGHT_ADD_LIDAOLI_R, side, 35);
PIN_OFFSET(MSG_FIGHT_SKILL_HERO_R, target_side, 35);
PIN_OFFSET(MSG_FIGHT_ADD_QIANGSHENG_EFFECT, hp, 27);
static_assert(sizeof(_FCARD) == 8 && sizeof(_FHERO) == 16 && sizeof(_FBOOK) == 8);
static_assert(sizeof(FightTarget) == 16 && sizeof(ReadyTarget) == 8);

}  // namespace VQMSG
