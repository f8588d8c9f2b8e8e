// The cards with their sects and fates, and the recipes by which cards are recruited, combined and broken through.
#pragma once

#include <array>
#include <filesystem>

#include "data/rewards.h"
#include "data/table.h"
#include "lib/random.h"

namespace VQData {

struct CardRow {
    struct Skill {
        int unlock_level = 0;
        int book_id = 0;  // None below 1.
    };
    // While a partner of the fate is in the team, the card gains these fractions of its values.
    struct Fate {
        int id = 0;
        float attack_bonus = 0;
        float hp_bonus = 0;
    };
    static constexpr int kLevelsPerBreak = 5;

    int picture = 0;
    int id = 0;
    std::string epithet;
    std::string name;
    int sect = 0;
    int star = 0;
    int attack = 0;
    float attack_growth = 0;
    int hp = 0;
    float hp_growth = 0;
    int leadership = 0;
    int strength = 0;  // What the card adds to an opponent's rating.
    bool female = false;
    int level_cap = 0;  // Before any break-through.
    int break_limit = 0;
    int start_level = 0;  // The level at which a player gets the card.
    std::string weapon;
    std::array<Skill, 3> skills{};
    std::array<Fate, 3> fates{};
    std::string motto;
    std::string description;
    int draw_value = 0;  // A box draws among the cards whose value is within its range.
    bool in_catalogue = false;
    bool combinable = false;
    bool fights = false;  // May join the team.
    bool drawable = false;

    bool IsExperienceCard() const { return id >= 1009101 && id <= 1009105; }
};

class CDataCard : public MapTable<CardRow> {
public:
    CDataCard() : MapTable("cards.csv") {}

    // 0 for an unknown card.
    int GetCardIconIdById(int id) const;
    // The ids of a sect's cards; sect 0 gives those of the catalogue.
    std::vector<int> GetCardsByJob(int sect) const;
    std::vector<int> GetCardsByJobWithoutExp(int sect) const;
    const CardRow* GetRandData(int star, int low, int high, bool only_drawable,
                               VQLib::Random48& random = VQLib::Random()) const;

    // Writes the list of the picture numbers that stand for each card's three pictures.
    bool InitRes(std::string_view hero_folder, std::string_view large_folder, std::string_view small_folder,
                 const std::filesystem::path& list = "./resid.csv") const;

    void Release() override;

private:
    bool Load(RowReader& in) override;
    void AddStar(const CardRow& row) { by_star_[row.star].push_back(&row); }

    std::map<int, std::vector<const CardRow*>> by_star_;
};

struct SectRow {
    int id = 0;
    std::string name;
    int master_card_id = 0;     // Speaks for the sect in dialogues.
    int restrains = 0;          // The sect against which this one strikes harder,
    int restraint_percent = 0;  // and by how much.
    std::string motto;
};

class CDataJob : public MapTable<SectRow> {
public:
    CDataJob() : MapTable("sects.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct FateRow {
    int id = 0;
    std::string name;
    std::array<int, 7> partners{};  // Card ids; none below 1.
};

class CDataRelation : public MapTable<FateRow> {
public:
    CDataRelation() : MapTable("partners.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct ShardPriceRow {
    int star = 0;
    int shards = 0;  // How many make one card of that star.
};

class CDataCardPatch : public MapTable<ShardPriceRow> {
public:
    CDataCardPatch() : MapTable("convert_shards.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct RecruitRow {
    int kind = 0;
    int gold_price = 0;
    int box_id = 0;            // What one recruitment draws from.
    int cooldown_seconds = 0;  // After a free recruitment.
    int free_per_day = 0;
    int promised_star = 0;   // Shown in the hints: the first recruitment, and one of every ten at once, has this star
    int promise_box_id = 0;  // because it draws from this box.
    int gauge_points = 0;
};

class CDataCardZhaoMu : public MapTable<RecruitRow> {
public:
    CDataCardZhaoMu() : MapTable("enlist.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct CombineRow {
    enum Kind : int { kNormal = 1, kStrong = 2 };

    Kind kind{};
    int silver = 0;
    int star = 0;                             // Of the three cards combined.
    std::array<int, kMaxStar> chance_sums{};  // By star - 1: the chance of a result of at most that star.
    std::array<Stack, 2> materials{};
};

class CDataCombinCard : public ListTable<CombineRow> {
public:
    CDataCombinCard() : ListTable("cards_combined.csv") {}

    const CombineRow* GetData(int kind, int star) const;

private:
    bool Load(RowReader& in) override;
};

struct BreakThroughRow {
    int number = 0;  // 1 for a card's first.
    int star = 0;
    int silver = 0;
    int inner_energy = 0;
};

class CDataBreakCard : public ListTable<BreakThroughRow> {
public:
    CDataBreakCard() : ListTable("cards_breakthrough.csv") {}

    const BreakThroughRow* GetData(int number, int star) const;

private:
    bool Load(RowReader& in) override;
};

// A copy with the ASCII letters in lower case.
std::string LClone(std::string_view text);

}  // namespace VQData
