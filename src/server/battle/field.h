// The state of a battle: two sides with their four lists of cards, the dice, and the stream that tells the client.
// The lists are kept exactly as the client keeps them, since the stream names a card by its position in one.
#pragma once

#include <array>
#include <vector>

#include "data/book_tables.h"
#include "lib/random.h"
#include "net/codes.h"
#include "net/frame.h"
#include "server/battle/lineup.h"

namespace server {

// An effect that a card bears, with the values that its book gave it.
struct Effect {
    const VQData::EffectRow* row = nullptr;
    int rounds_left = 0;
    int amount = 0;
    float chance = 0;
    float fraction = 0;
};

struct Card {
    explicit Card(const Fighter& base) : fighter(base), hp(base.hp), max_hp(base.hp) {}

    // Only asked of a card in the fight list.
    bool IsFighting() const { return bound_for == VQMSG::EBATTLE_AREA::kFight; }
    // With its effects.
    int Attack() const;
    const Effect* Find(VQData::EffectAction action) const;
    // Both stay within 0 and the maximum, and return the change that they made.
    int Hurt(int damage);
    int Heal(int amount);

    Fighter fighter;
    int hp;
    int max_hp;
    std::vector<Effect> effects;
    // A card that dies or is sent back keeps its place in the fight list until the next turn begins.
    VQMSG::EBATTLE_AREA bound_for = VQMSG::EBATTLE_AREA::kFight;
};

struct Army {
    static constexpr int kMaxLeaderPoints = 100;

    bool IsBeaten() const;
    void AddLeaderPoints(int amount);
    // Moves the cards that have left the fight to the lists that they are bound for.
    void CloseRanks();

    VQMSG::EFIGHTER side{};
    int hp = 0;
    int max_hp = 0;
    int leader_points = 0;
    std::vector<Card> idle;
    std::vector<Card> ready;
    std::vector<Card> fight;
    std::vector<Card> dead;
};

// The player's side, then the enemy.
using Armies = std::array<Army, 2>;

struct Field {
    Army& Facing(const Army& army) { return armies[army.side == VQMSG::EFIGHTER::kOwn ? 1 : 0]; }
    bool IsDecided() const { return armies[0].IsBeaten() || armies[1].IsBeaten(); }
    bool Happens(float chance) { return dice.NextReal() < static_cast<double>(chance); }
    void Tell(VQMSG::Frame frame) { stream.emplace_back(frame); }

    const VQData::Tables* tables = nullptr;
    VQLib::Random48 dice;
    Armies armies;
    std::vector<VQMSG::OwnedFrame> stream;
};

// Takes the card at `index` out of one list and appends it to another.
Card& Transfer(std::vector<Card>& from, int index, std::vector<Card>& to);

inline int SizeOf(const std::vector<Card>& cards) {
    return static_cast<int>(cards.size());
}

}  // namespace server
