// What a card gains from its fates. Each fate counts once, as soon as any of its partners is in the team.
#pragma once

#include <span>

namespace VQData {

struct CardRow;
struct Tables;

class FateBonus {
public:
    // `team` holds the ids of card rows.
    FateBonus(const Tables& tables, const CardRow& card, std::span<const int> team);

    int Attack(int without_fates) const;
    int Hp(int without_fates) const;

private:
    float attack_factor_ = 1;
    float hp_factor_ = 1;
};

}  // namespace VQData
