/*
 * Plays one card's turn in a fixed order: poisons, books, the normal attack, then the running down
 * of its effects. Each step writes straight into the two armies and reports through field_.Tell. A
 * message carries the values of the moment it is built, so its place among the changes matters.
 * Cards that fall or are banished lose their effects and are marked through bound_for, but they
 * keep their slots, so indices and card_ hold for the whole move. A card may stand at 0 hit points
 * for a while, until BuryTheFallen closes the step.
 */
#include "server/battle/move.h"

#include <algorithm>
#include <ranges>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/saturate.h"
#include "server/gains.h"

namespace server {

using namespace VQMSG;
using namespace VQData;

namespace {

// Capped keeps the result between 0 and kMaxAmount, so a negative fraction gives 0 and not a
// negative amount. 200 at a fraction of 0.25 gives 50.
int Share(int amount, float fraction) {
    return Capped(Truncate(static_cast<float>(amount) * fraction));
}

bool Any(const Effect&) {
    return true;
}

// A card refuses an effect that it already bears, and one whose id CDataBuff::IsFindBuffId finds
// in the row of a borne effect. Comparing addresses is enough for the first test, as both rows are
// pointers into the effect table.
bool Accepts(const Card& card, const EffectRow& effect) {
    return std::ranges::none_of(card.effects, [&](const Effect& borne) {
        return borne.row == &effect || CDataBuff::IsFindBuffId(*borne.row, effect.id);
    });
}

}  // namespace

// The index must lie within army.fight, because card_ is bound to that element here and used
// throughout.
Move::Move(Field& field, Army& army, int index)
    : field_(field), own_(army), enemy_(field.Facing(army)), index_(index), card_(army.fight[index]) {}

// CanAct is asked again before each book and before the attack, since poison, a reflected strike
// or the end of the battle can stop the card halfway. A stun blocks books and attack but not
// WearOff, so the stun itself still runs out.
void Move::Play() {
    if (!card_.IsFighting()) return;
    SufferPoisons();
    for (const Skill& skill : card_.fighter.skills) {
        if (CanAct() && field_.Happens(CFormula::GetSkillValueP(*skill.book, skill.level))) Cast(skill);
    }
    if (CanAct()) Attack();
    if (!field_.IsDecided()) WearOff();
}

bool Move::CanAct() const {
    return card_.IsFighting() && !card_.Find(EffectAction::kStun) && !field_.IsDecided();
}

FightActor Move::Actor(int book_id) const {
    return {.side = own_.side, .index = index_, .book_id = book_id, .hp = card_.hp};
}

// --- Effects ---

void Move::SufferPoisons() {
    // Once the card is down to 0, its remaining poisons pass without a message. The burial waits
    // until after the loop because it erases from the very list that is being walked here.
    for (const Effect& effect : card_.effects) {
        if (effect.row->action != EffectAction::kPoison || card_.hp == 0) continue;
        field_.Tell(
            MSG_FIGHT_POISON_EFFECT{.side = own_.side, .index = index_, .hp_change = card_.Hurt(effect.amount)});
    }
    BuryTheFallen();
}

// The turn in which an effect is gained counts if the bearer's own move is still going on: a card
// that blesses itself for 1 round loses the blessing at the end of this same move, after its
// attack. Put on an enemy, 1 round lasts until the end of that enemy's next move.
void Move::WearOff() {
    for (Effect& effect : card_.effects) --effect.rounds_left;
    RemoveEffects(own_, index_, [](const Effect& effect) { return effect.rounds_left <= 0; });
}

// Effects that the new one replaces go first, with their own messages. The new one is in the list
// before its message is built, so the attack value told is the one that holds with it.
void Move::AddEffect(Army& army, int index, const Effect& effect) {
    RemoveEffects(army, index, [&](const Effect& borne) { return effect.row->replaces.contains(borne.row->id); });
    Card& card = army.fight[index];
    card.effects.push_back(effect);
    field_.Tell(
        MSG_FIGHT_BUFF_ADD_R{.side = army.side, .index = index, .buff_id = effect.row->id, .attack = card.Attack()});
    if (effect.row->action != EffectAction::kRaiseMaxHp) return;

    // The sum is taken in 64 bits because two amounts near the cap of 2,000,000,000 would overflow
    // an int. The maximum rises before the healing, which then works against the new maximum.
    card.max_hp = Capped(std::int64_t{card.max_hp} + effect.amount);
    card.Heal(effect.amount);
    field_.Tell(
        MSG_FIGHT_ADD_QIANGSHENG_EFFECT{.side = army.side, .index = index, .hp = card.hp, .max_hp = card.max_hp});
}

// Erasing makes iterators into the list invalid, so the search starts afresh after each removal.
// The effect is copied before it is erased, as its row and amount are still needed for the
// messages and the maximum.
void Move::RemoveEffects(Army& army, int index, const std::function<bool(const Effect&)>& goes) {
    Card& card = army.fight[index];
    const auto tell_hp = [&] {
        field_.Tell(
            MSG_FIGHT_ERASE_QIANGSHENG_EFFECT{.side = army.side, .index = index, .hp = card.hp, .max_hp = card.max_hp});
    };
    while (std::ranges::any_of(card.effects, goes)) {
        const auto found = std::ranges::find_if(card.effects, goes);
        const Effect effect = *found;
        card.effects.erase(found);
        field_.Tell(MSG_FIGHT_BUFF_DEL_R{
            .side = army.side, .index = index, .buff_id = effect.row->id, .attack = card.Attack()});
        if (effect.row->action != EffectAction::kRaiseMaxHp) continue;

        // The client takes no maximum below the hit points that it shows, so those come down first.
        const int max_hp = std::max(card.fighter.hp, card.max_hp - effect.amount);
        // With a base of 100, a raise of 50 and 130 hit points left, the maximum falls from 150 to
        // 100: the client first hears 100 of 150, then 100 of 100. The floor at fighter.hp matters
        // when the cap had cut the raise short, since the full amount is taken off here.
        if (card.Hurt(card.hp - max_hp) != 0) tell_hp();
        card.max_hp = max_hp;
        tell_hp();
    }
}

// Looks through both sides, because a blow can cost the attacker its life as well. Cards that no
// longer fight are passed over, so calling this several times in a move does no harm. Effects go
// before the death is told.
void Move::BuryTheFallen() {
    for (Army* army : {&enemy_, &own_}) {
        for (int index = 0; index < SizeOf(army->fight); ++index) {
            Card& card = army->fight[index];
            if (card.hp > 0 || !card.IsFighting()) continue;
            RemoveEffects(*army, index, Any);
            card.bound_for = EBATTLE_AREA::kDie;
            field_.Tell(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = army->side, .index = index});
        }
    }
}

// --- The normal attack ---

void Move::Attack() {
    // The enemy's list may be shorter than ours: a card in slot 3 that faces an army of two cards
    // strikes the army itself.
    const bool opposed = index_ < SizeOf(enemy_.fight) && enemy_.fight[index_].IsFighting();
    const int damage = AttackDamage(opposed ? &enemy_.fight[index_] : nullptr);
    const int dealt = opposed ? AttackCard(damage) : AttackArmy(damage);

    const Effect* thirst = card_.Find(EffectAction::kSuckBlood);
    // A rebound may have brought this card to 0 by now, and then it must not drink itself back to
    // life before the burial below. Nothing is told when nothing was healed.
    if (const int drunk = thirst && card_.hp > 0 ? card_.Heal(Share(dealt, thirst->fraction)) : 0)
        field_.Tell(MSG_FIGHT_SUCK_BLOOD_EFFECT{.side = own_.side, .index = index_, .hp_change = drunk});
    BuryTheFallen();
}

// Bonuses add up and do not multiply: 25 percent for the sect and a critical fraction of 0.5 make
// a factor of 1.75, so an attack of 200 deals 350. Without a target card the sect bonus falls
// away, but the critical chance remains. Both words are told before the blow itself.
int Move::AttackDamage(const Card* target) {
    float factor = 1;
    const SectRow* sect = field_.tables->sects->GetData(card_.fighter.sect);
    if (target && sect && sect->restrains == target->fighter.sect) {
        factor += static_cast<float>(sect->restraint_percent) / 100;
        field_.Tell(MSG_FIGHT_RESTRAINT_EFFECT{.side = own_.side, .index = index_, .job = sect->id});
    }
    if (const Effect* aim = card_.Find(EffectAction::kCritical); aim && field_.Happens(aim->chance)) {
        factor += aim->fraction;
        field_.Tell(MSG_FIGHT_CRIT_EFFECT{.side = own_.side, .index = index_});
    }
    return Share(card_.Attack(), factor);
}

// A blow that is dodged or blocked lands without a number; the word that follows tells what became of it.
int Move::AttackCard(int damage) {
    Card& target = enemy_.fight[index_];
    const auto tell_blow = [&](int shown_change) {
        field_.Tell(
            MSG_FIGHT_ATTACK_CARD_R{.actor = Actor(), .target = {enemy_.side, index_, shown_change, target.hp}});
    };
    // Dodging is tried before blocking. A dodged blow ends here, so it causes no rebound, and the
    // 0 returned leaves nothing to drink.
    if (const Effect* dodge = target.Find(EffectAction::kDodge); dodge && field_.Happens(dodge->chance)) {
        tell_blow(0);
        field_.Tell(MSG_FIGHT_DODGE_EFFECT{.side = enemy_.side, .index = index_});
        return 0;
    }
    if (const Effect* block = target.Find(EffectAction::kBlock); block && field_.Happens(block->chance)) {
        // A block of 0.75 lets 50 of 200 through. The blow is told before the hurt, so it still
        // shows the old hit points, and the block message then brings the change.
        damage = Share(damage, 1 - block->fraction);
        tell_blow(0);
        field_.Tell(MSG_FIGHT_BLOCK_EFFECT{.side = enemy_.side, .index = index_, .hp_change = target.Hurt(damage)});
    } else {
        // Here the hurt comes first, so that the blow is told with the hit points that are left.
        target.Hurt(damage);
        tell_blow(-damage);
    }
    // The rebound is a share of the damage after any block, not of the hit points really lost. A
    // target that this blow has felled still answers, because its effects stay until the burial.
    if (const Effect* rebound = target.Find(EffectAction::kRebound)) {
        const int change = card_.Hurt(Share(damage, rebound->fraction));
        field_.Tell(
            MSG_FIGHT_REBOUND_EFFECT{.source_index = index_, .side = own_.side, .index = index_, .hp_change = change});
    }
    return damage;
}

// The army's hit points stop at 0, while the message and the result keep the full damage. A blow
// of 500 against 300 left shows -500, and blood sucking counts from 500.
int Move::AttackArmy(int damage) {
    enemy_.hp -= std::min(damage, enemy_.hp);
    field_.Tell(MSG_FIGHT_ATTACK_HERO_R{.actor = Actor(), .target = {enemy_.side, 0, -damage, enemy_.hp}});
    return damage;
}

// --- Books. One that finds nothing to act on stays unseen. ---

void Move::Cast(const Skill& skill) {
    const BookRow& book = *skill.book;
    const int amount = Capped(CFormula::GetSkillValueA(book, skill.level));
    switch (book.action) {
        case BookAction::kStrike:
            return Strike(book, amount);
        case BookAction::kHeal:
            return Heal(book, amount);
        case BookAction::kBless:
            return PutEffect(skill, own_);
        case BookAction::kCurse:
            return PutEffect(skill, enemy_);
        case BookAction::kStrikeHero:
            return ChangeArmyHp(book, enemy_, -amount);
        case BookAction::kHealHero:
            // Only what is missing is healed. For an army at full strength that is 0, and
            // ChangeArmyHp then stays silent.
            return ChangeArmyHp(book, own_, std::min(amount, own_.max_hp - own_.hp));
        case BookAction::kRally:
            return Rally(book, amount);
        case BookAction::kRevive:
            return Revive(book);
        case BookAction::kRepel:
            return Banish<MsgId::kFightSkillFightIdleR>(book, EBATTLE_AREA::kIdle);
        case BookAction::kSlay:
            return Banish<MsgId::kFightSkillFightDieR>(book, EBATTLE_AREA::kDie);
        case BookAction::kAmbush:
            return Ambush(book);
        case BookAction::kNone:
            return;
    }
}

// A book with targets of 0 reaches the caster alone, and so finds nobody when aimed at the enemy.
// With targets of 2 and five suitable cards, three are struck out by chance. The survivors keep
// their order in the fight list.
Move::Indices Move::Aim(const BookRow& book, const Army& army, const std::function<bool(const Card&)>& suits) {
    Indices indices;
    for (int index = 0; index < SizeOf(army.fight); ++index) {
        const Card& card = army.fight[index];
        const bool in_reach = book.targets > 0 || &card == &card_;
        if (in_reach && card.IsFighting() && (!suits || suits(card))) indices.push_back(index);
    }
    while (std::ssize(indices) > std::max(book.targets, 1))
        indices.erase(indices.begin() + field_.dice.Below(static_cast<int>(indices.size())));
    return indices;
}

template <MsgId Id>
SkillOnCards<Id> Move::Touch(const BookRow& book, const Army& army, const Indices& indices) const {
    SkillOnCards<Id> message{.actor = Actor(book.id)};
    for (const int index : indices) message.list.Add({.side = army.side, .index = index, .hp = army.fight[index].hp});
    return message;
}

void Move::Strike(const BookRow& book, int damage) {
    const Indices targets = Aim(book, enemy_);
    if (targets.empty()) return;
    for (const int index : targets) enemy_.fight[index].Hurt(damage);
    // Touch reads the hit points after the hurt, so each target shows what it has left. The change
    // is then filled in with the full damage, even for a card that had less.
    MSG_FIGHT_SKILL_R message = Touch(book, enemy_, targets);
    for (FightTarget& target : message.list) target.hp_change = -damage;
    field_.Tell(message);

    // This comes before the burial, which would strip the fallen of their mirrors. Each mirror
    // returns its share of the full damage: two of 0.5 against a strike of 100 cost the caster
    // 100. Once the caster is at 0, the rest stay silent.
    for (const int index : targets) {
        const Effect* mirror = enemy_.fight[index].Find(EffectAction::kReflex);
        if (!mirror || card_.hp == 0) continue;
        const int change = card_.Hurt(Share(damage, mirror->fraction));
        field_.Tell(
            MSG_FIGHT_REFLEX_EFFECT{.source_index = index, .side = own_.side, .index = index_, .hp_change = change});
    }
    BuryTheFallen();
}

void Move::Heal(const BookRow& book, int amount) {
    MSG_FIGHT_SKILL_R message;
    for (const int index : Aim(book, own_, [](const Card& card) { return card.hp < card.max_hp; })) {
        Card& card = own_.fight[index];
        // The initializers run in the order written, so hp is read after the healing.
        message.list.Add({.side = own_.side, .index = index, .hp_change = card.Heal(amount), .hp = card.hp});
    }
    // The actor is filled in last because the caster may be among the healed, and its hit points
    // must be the new ones.
    message.actor = Actor(book.id);
    if (!message.list.empty()) field_.Tell(message);
}

void Move::PutEffect(const Skill& skill, Army& army) {
    const BookRow& book = *skill.book;
    const EffectRow* row = field_.tables->effects->GetData(book.effect_id);
    if (!row) return;
    const Indices targets = Aim(book, army, [row](const Card& card) { return Accepts(card, *row); });
    if (targets.empty()) return;

    // The book is told before the effects that it brings. All targets then receive the same
    // values, worked out once from the effect's row, the book's effect level and the skill's
    // level.
    field_.Tell(Touch(book, army, targets));
    const Effect effect{.row = row,
                        .rounds_left = std::max(row->rounds, 1),
                        .amount = Capped(CFormula::GetBuffValueA(*row, book.effect_level, skill.level)),
                        .chance = CFormula::GetBuffValueP(*row, book.effect_level, skill.level),
                        .fraction = CFormula::GetBuffValueV(*row, book.effect_level, skill.level)};
    for (const int index : targets) AddEffect(army, index, effect);
}

// The change may have either sign. A loss larger than what is left stops at 0, though the message
// names it in full.
void Move::ChangeArmyHp(const BookRow& book, Army& army, int change) {
    if (change == 0) return;
    army.hp = std::max(army.hp + change, 0);
    field_.Tell(
        MSG_FIGHT_SKILL_HERO_R{.actor = Actor(book.id), .target_side = army.side, .hp_change = change, .hp = army.hp});
}

void Move::Rally(const BookRow& book, int points) {
    // Points are granted only while a card waits in idle or ready.
    if (own_.idle.empty() && own_.ready.empty()) return;
    own_.AddLeaderPoints(points);
    field_.Tell(Touch(book, own_, {index_}));
    field_.Tell(MSG_FIGHT_ADD_LIDAOLI_R{
        .actor = Actor(book.id), .side = own_.side, .change = points, .leader_points = own_.leader_points});
}

// Those who fell first return first.
void Move::Revive(const BookRow& book) {
    MSG_FIGHT_SKILL_DIE_IDLE_R message{.actor = Actor(book.id)};
    for (int index = 0; index < book.targets && !own_.dead.empty(); ++index) {
        // The first of the dead is always taken, as the list shrinks with each transfer, while
        // index merely counts. The card goes to idle and not to the fight, whose list must keep
        // its size during a move.
        Card& card = Transfer(own_.dead, 0, own_.idle);
        message.list.Add({.side = own_.side, .index = index, .hp_change = card.Heal(kMaxAmount), .hp = card.hp});
    }
    if (!message.list.empty()) field_.Tell(message);
}

// Those who have waited longest are caught first.
void Move::Ambush(const BookRow& book) {
    MSG_FIGHT_SKILL_READY_DIE_R message{.side = own_.side, .index = index_, .book_id = book.id};
    message.list.common = enemy_.side;
    for (int index = 0; index < book.targets && !enemy_.ready.empty(); ++index) {
        Transfer(enemy_.ready, 0, enemy_.dead);
        // The index is the place the card had before this book began: three caught cards are told
        // as 0, 1 and 2, although each stood at 0 when it was taken.
        message.list.Add({.ready_index = index});
    }
    if (!message.list.empty()) field_.Tell(message);
}

// The hit points are left alone. A slain card that still has some is therefore passed over by
// BuryTheFallen, and the book's own message is what tells of its end.
template <MsgId Id>
void Move::Banish(const BookRow& book, EBATTLE_AREA destination) {
    const Indices targets = Aim(book, enemy_);
    for (const int index : targets) {
        RemoveEffects(enemy_, index, Any);
        enemy_.fight[index].bound_for = destination;
    }
    if (!targets.empty()) field_.Tell(Touch<Id>(book, enemy_, targets));
}

}  // namespace server
