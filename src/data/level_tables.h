// The level curves, and what a card or book is worth as material.
//
// A `position` counts rows from 0, so a level used as a position names the row of the level after it: the
// experience that leads there. Past the end of a curve the last row counts.
#pragma once

#include <array>

#include "data/table.h"

namespace VQData {

struct PlayerLevelRow {
    int level = 0;
    int experience = 0;
    int total_experience = 0;  // Of this row and all before it.
    int max_hp = 0;
    int max_friends = 0;
    int team_size = 0;  // The hero included.
    int strength = 0;   // What an opponent of this level adds to its rating.
};

class CDataLevelUser : public ListTable<PlayerLevelRow> {
public:
    CDataLevelUser() : ListTable("level_user.csv") {}

    const PlayerLevelRow* GetData(int level) const { return Numbered(level); }
    int GetTExp(int position, int add) const;
    // The position, beyond `level`, at which the team next grows; `level` when it never does.
    int GetNextCardLv(int level) const;
    // The first level with a team of at least this size, or 0.
    int GetCardLv(int team_size) const;

private:
    bool Load(RowReader& in) override;
};

struct HeroLevelRow {
    int level = 0;
    int experience = 0;
    int total_experience = 0;
};

class CDataLevelHero : public ListTable<HeroLevelRow> {
public:
    CDataLevelHero() : ListTable("level_hero.csv") {}

    const HeroLevelRow* GetData(int level) const { return Numbered(level); }
    int GetTExp(int position, int add) const;
    // The experience needed at a position.
    int GetCExp(int position) const;

private:
    bool Load(RowReader& in) override;
};

struct StarLevelRow {
    int level = 0;
    std::array<int, kMaxStar> experience{};  // By star - 1.
    std::array<int, kMaxStar> total_experience{};
};

// A curve for each star. A star outside 1 to 6 gives 0.
class StarLevelTable : public ListTable<StarLevelRow> {
public:
    const StarLevelRow* GetData(int level) const { return Numbered(level); }
    int GetTExp(int star, int position, int add) const;

protected:
    using ListTable::ListTable;

    bool LoadCurves(RowReader& in, const char* sequence_error);
    int ExperienceAt(int star, int position) const;
};

class CDataLevelCards : public StarLevelTable {
public:
    CDataLevelCards() : StarLevelTable("level_cards.csv") {}

    int GetCExp(int star, int position) const { return ExperienceAt(star, position); }

private:
    bool Load(RowReader& in) override;
};

class CDataLevelBooks : public StarLevelTable {
public:
    CDataLevelBooks() : StarLevelTable("level_books.csv") {}

    int GetCExp(int quality, int position) const;

private:
    bool Load(RowReader& in) override;
};

struct RecruitGaugeRow {
    int level = 0;   // From 0.
    int points = 0;  // What fills this level.
    int total_points = 0;
    int reward_card_id = 0;  // The reward for filling it.
    int reward_gold = 0;
};

class CDataLevelEN : public ListTable<RecruitGaugeRow> {
public:
    CDataLevelEN() : ListTable("enlist_upgrade.csv") {}

    const RecruitGaugeRow* GetData(int level) const { return At(level); }
    int GetTExp(int position, int add) const;

private:
    bool Load(RowReader& in) override;
};

// Feeding a card or book of this star gives experience and costs silver and goods.
struct FactorRow {
    // `base` plus `factor` times the experience that the material has gathered.
    struct Term {
        int base = 0;
        float factor = 0;
    };

    int star = 0;
    Term experience;
    Term silver;
    int item_id = 0;
    Term item_count;
};

class CDataFactorCard : public MapTable<FactorRow> {
public:
    CDataFactorCard() : MapTable("cards_factor.csv") {}

private:
    bool Load(RowReader& in) override;
};

class CDataFactorBook : public MapTable<FactorRow> {
public:
    CDataFactorBook() : MapTable("books_factor.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
