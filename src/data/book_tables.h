// The skill books, their descriptions, and the effects that they put on cards in a battle.
#pragma once

#include <set>

#include "data/table.h"
#include "lib/random.h"

namespace VQData {

// What a book does, with the chance of its value P, before its owner attacks. An amount is its value A.
enum class BookAction {
    kNone,
    kStrike,      // Damages enemy cards.
    kHeal,        // Heals own cards.
    kBless,       // Puts its effect on own cards; with no targets, on its owner.
    kCurse,       // Puts its effect on enemy cards.
    kStrikeHero,  // Damages the enemy side itself.
    kHealHero,
    kRally,   // Adds leadership.
    kRevive,  // Returns own dead cards to the deck.
    kRepel,   // Returns fighting enemy cards to their deck.
    kSlay,    // Kills fighting enemy cards.
    kAmbush,  // Kills enemy cards that wait to be played.
};

struct BookRow {
    static constexpr int kAllTargets = 999;

    int id = 0;
    int picture = 0;
    int animation = 0;  // The number of the sheet that plays on a target.
    BookAction action{};
    int start_level = 0;  // The level at which a player gets the book.
    std::string name;
    std::string summary;
    int kind = 0;  // 1 to 5: its tab in the catalogue and its cut-in.
    std::string glyph;
    int description_id = 0;
    int targets = 0;
    int effect_id = 0;
    int effect_level = 0;  // Added to the book's level for the values of its effect.
    int base_a = 0;        // `CFormula` makes the values A, P, V and M of a base, a factor and the level.
    float base_p = 0;
    float base_v = 0;
    int base_m = 0;
    float factor_a = 0;
    float factor_p = 0;
    float factor_v = 0;
    float factor_m = 0;
    int max_level = 0;
    int quality = 0;  // Its stars.
    int draw_value = 0;
    bool drawable = false;  // Only these are in the catalogue.
    int intensity = 0;      // In tenths, for each level.
    bool upgradable = false;

    bool IsExperienceBook() const { return id >= 10090001 && id <= 10090005; }
};

class CDataBook : public MapTable<BookRow> {
public:
    CDataBook() : MapTable("books.csv") {}

    static constexpr int kKindCount = 5;

    // The ids of the books of a kind; kind 0 gives all.
    std::vector<int> GetBooksByType(int kind) const;
    std::vector<int> GetBooksByTypeWithoutExp(int kind) const;
    const BookRow* GetRandData(int quality, int low, int high, VQLib::Random48& random = VQLib::Random()) const;

private:
    bool Load(RowReader& in) override;
};

struct BookDescriptionRow {
    int id = 0;
    std::string text;  // With the letter codes A, N, P, V and X.
};

class CDataBookDesc : public MapTable<BookDescriptionRow> {
public:
    CDataBookDesc() : MapTable("skillContrast.csv") {}

private:
    bool Load(RowReader& in) override;
};

// What an effect does to the card that bears it, in terms of its values A, P and V.
enum class EffectAction {
    kNone,
    kRaiseAttack,  // By A.
    kPoison,       // Takes A hit points each round.
    kLowerAttack,  // By A.
    kRaiseMaxHp,   // By A.
    kDodge,        // A normal attack misses it with chance P.
    kBlock,        // With chance P it takes the fraction V less.
    kCritical,     // With chance P it deals the fraction V more.
    kStun,         // It does not act.
    kSuckBlood,    // It heals by the fraction V of the damage of its normal attack.
    kRebound,      // It returns the fraction V of a normal attack.
    kReflex,       // It returns the fraction V of a book's damage.
};

struct EffectRow {
    static constexpr int kLasting = 999;

    int id = 0;
    int animation = 0;
    EffectAction action{};
    bool harmful = false;
    std::string name;
    std::string description;  // With the codes A2, M2, P2 and V2.
    std::set<int> replaces;   // The effects that this one takes off a card.
    int rounds = 0;
    int value_a = 0;  // `CFormula` multiplies these by a level.
    float value_p = 0;
    float value_v = 0;
    float value_m = 0;
    std::set<int> blocks;  // The effects that a card cannot get while it bears this one.
};

class CDataBuff : public MapTable<EffectRow> {
public:
    CDataBuff() : MapTable("effects.csv") {}

    // The ids of a text like "5:0:7", without the zeros.
    static std::set<int> ParseData(std::string_view text);
    static bool IsFindBuffId(const EffectRow& row, int id) { return row.blocks.contains(id); }

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
