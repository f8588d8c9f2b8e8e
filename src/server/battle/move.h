// What one card in the fight does on its side's turn: it suffers its poisons, tries each of its books, attacks the
// card opposite or else the enemy side itself, and lets its effects run down.
#pragma once

#include <functional>

#include "net/fight_messages.h"
#include "server/battle/field.h"

namespace server {

class Move {
public:
    Move(Field& field, Army& army, int index);

    void Play();

private:
    using Indices = std::vector<int>;

    bool CanAct() const;
    VQMSG::FightActor Actor(int book_id = 0) const;

    void SufferPoisons();
    void WearOff();

    void Attack();
    int AttackDamage(const Card* target);
    int AttackCard(int damage);
    int AttackArmy(int damage);

    void Cast(const Skill& skill);
    void Strike(const VQData::BookRow& book, int damage);
    void Heal(const VQData::BookRow& book, int amount);
    void PutEffect(const Skill& skill, Army& army);
    void ChangeArmyHp(const VQData::BookRow& book, Army& army, int change);
    void Rally(const VQData::BookRow& book, int points);
    void Revive(const VQData::BookRow& book);
    void Ambush(const VQData::BookRow& book);
    template <VQMSG::MsgId Id>
    void Banish(const VQData::BookRow& book, VQMSG::EBATTLE_AREA destination);

    // As many of the army's fighting cards as the book reaches, by chance among those that `suits`.
    Indices Aim(const VQData::BookRow& book, const Army& army, const std::function<bool(const Card&)>& suits = {});
    // The message for a book that plays on these cards of the fight list and leaves their hit points alone.
    template <VQMSG::MsgId Id = VQMSG::MsgId::kFightSkillR>
    VQMSG::SkillOnCards<Id> Touch(const VQData::BookRow& book, const Army& army, const Indices& indices) const;

    void AddEffect(Army& army, int index, const Effect& effect);
    void RemoveEffects(Army& army, int index, const std::function<bool(const Effect&)>& goes);
    void BuryTheFallen();

    Field& field_;
    Army& own_;
    Army& enemy_;
    int index_;
    Card& card_;  // no fight list grows or shrinks during a move
};

}  // namespace server
