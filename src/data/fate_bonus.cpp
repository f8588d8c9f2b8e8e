/*
 * Sums the bonuses of a card's active fates once, in the constructor, for Attack and Hp to apply
 * later.
 */
#include "data/fate_bonus.h"

#include <algorithm>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/saturate.h"

namespace VQData {

FateBonus::FateBonus(const Tables& tables, const CardRow& card, std::span<const int> team) {
    for (const CardRow::Fate& fate : card.fates) {
        const FateRow* row = fate.id > 0 ? tables.fates->GetData(fate.id) : nullptr;
        if (!row || std::ranges::find_first_of(team, row->partners) == team.end()) continue;
        // Bonuses add up before they scale: 0.25 and 0.5 turn an attack of 100 into 175, not 187.
        attack_factor_ += fate.attack_bonus;
        hp_factor_ += fate.hp_bonus;
    }
}

int FateBonus::Attack(int without_fates) const {
    return Truncate(static_cast<float>(without_fates) * attack_factor_);
}

int FateBonus::Hp(int without_fates) const {
    return Truncate(static_cast<float>(without_fates) * hp_factor_);
}

}  // namespace VQData
