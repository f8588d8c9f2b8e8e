/*
 * Keeps cards and armies within their limits and moves cards between an army's lists. A card that
 * falls or is sent back is only marked through `bound_for`; `CloseRanks` later carries out the
 * move with `Transfer`.
 */
#include "server/battle/field.h"

#include <algorithm>

#include "server/gains.h"

namespace server {

using VQData::EffectAction;
using VQMSG::EBATTLE_AREA;

int Card::Attack() const {
    // Summed in 64 bits and capped once at the end, so the order of raising and lowering effects
    // makes no difference.
    std::int64_t attack = fighter.attack;
    for (const Effect& effect : effects) {
        if (effect.row->action == EffectAction::kRaiseAttack) attack += effect.amount;
        if (effect.row->action == EffectAction::kLowerAttack) attack -= effect.amount;
    }
    return Capped(attack);
}

const Effect* Card::Find(EffectAction action) const {
    const auto found = std::ranges::find(effects, action, [](const Effect& effect) { return effect.row->action; });
    return found == effects.end() ? nullptr : &*found;
}

int Card::Hurt(int damage) {
    // 50 damage to a card with 30 hit points takes 30 and returns -30.
    const int lost = std::min(Capped(damage), hp);
    hp -= lost;
    return -lost;
}

int Card::Heal(int amount) {
    const int gained = std::min(Capped(amount), max_hp - hp);
    hp += gained;
    return gained;
}

bool Army::IsBeaten() const {
    const auto lives = [](const Card& card) { return card.bound_for != EBATTLE_AREA::kDie; };
    // Fallen cards still waiting in the fight list do not count, but one bound for the idle list
    // does.
    return hp <= 0 || (idle.empty() && ready.empty() && std::ranges::none_of(fight, lives));
}

void Army::AddLeaderPoints(int amount) {
    leader_points = std::min(Capped(std::int64_t{leader_points} + amount), kMaxLeaderPoints);
}

void Army::CloseRanks() {
    for (int index = 0; index < SizeOf(fight);) {
        switch (fight[index].bound_for) {
            case EBATTLE_AREA::kDie:
                // The index stays put after a transfer, because the next card slides into the gap.
                Transfer(fight, index, dead);
                break;
            case EBATTLE_AREA::kIdle:
                Transfer(fight, index, idle).Heal(kMaxAmount);
                break;
            default:
                ++index;
        }
    }
}

Card& Transfer(std::vector<Card>& from, int index, std::vector<Card>& to) {
    // The lists must be two different ones. The returned reference points into `to` and is good
    // until that list next changes.
    Card& card = to.emplace_back(std::move(from[index]));
    from.erase(from.begin() + index);
    card.bound_for = EBATTLE_AREA::kFight;
    return card;
}

}  // namespace server
