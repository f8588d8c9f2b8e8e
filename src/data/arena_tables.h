// The arena: its settings, what each rank earns, and the robots that fill its ladder.
#pragma once

#include <array>
#include <filesystem>

#include "data/rewards.h"
#include "data/table.h"
#include "lib/letter_case.h"

namespace VQData {

class CFormula;

struct ArenaSettings {
    int cooldown_seconds = 0;  // Between two fights.
    VQLib::TimeOfDay opens;
    VQLib::TimeOfDay closes;
    VQLib::TimeOfDay gift_renews;
    VQLib::TimeOfDay fights_renew;
    int fight_gold_price = 0;  // For one more fight.
    int win_points = 0;
    int loss_points = 0;
    int win_silver = 0;
    int loss_silver = 0;
};

class CDataPKInfo : public SingleRowTable<ArenaSettings> {
public:
    CDataPKInfo() : SingleRowTable("athletics.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct RankPointsRow {
    int rank = 0;
    int points = 0;
};

class CDataPKJiFen : public ListTable<RankPointsRow> {
public:
    CDataPKJiFen() : ListTable("athletics_integral.csv") {}

    const RankPointsRow* GetData(int rank) const { return Numbered(rank); }

private:
    bool Load(RowReader& in) override;
};

// The daily gift for a range of ranks.
struct RankRewardRow {
    int first_rank = 0;
    int last_rank = 0;
    int silver = 0;
    int gold = 0;
    int inner_energy = 0;
    Stack item;
    std::string title;
    std::string text;
};

class CDataPaiMingReward : public ListTable<RankRewardRow> {
public:
    CDataPaiMingReward() : ListTable("athletics_reward.csv") {}

    const RankRewardRow* GetData(int rank) const;

private:
    bool Load(RowReader& in) override;
};

struct RobotCardsRow {
    struct Card {
        int card_id = 0;  // 0 leaves the slot empty.
        int level = 0;
        int experience = 0;
        int break_count = 0;
        int skill_level = 0;
    };

    int id = 0;
    std::array<Card, 8> cards{};
};

class CDataRobotCard : public MapTable<RobotCardsRow> {
public:
    CDataRobotCard() : MapTable("robots_cards.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct RobotBooksRow {
    struct Book {
        int book_id = 0;  // 0 leaves the slot empty.
        int level = 0;
    };

    int id = 0;
    std::array<Book, 4> books{};
};

class CDataRobotBook : public MapTable<RobotBooksRow> {
public:
    CDataRobotBook() : MapTable("robots_skills.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct RobotRow {
    int id = 0;  // Also the rank at which it starts.
    std::string nick;
    int level = 0;
    int sect = 0;
    int sex = 0;  // 0 is male.
    int meridian = 0;
    int hero_level = 0;
    int cards_id = 0;
    int books_id = 0;
};

class CDataRobot : public MapTable<RobotRow> {
public:
    CDataRobot() : MapTable("robots.csv") {}

    // Letter case does not count.
    const RobotRow* GetDataByNick(std::string_view nick) const;
    // A robot only names its cards and books, so there is nothing to join.
    bool Link(const CDataRobotCard&, const CDataRobotBook&, const CFormula&) { return true; }
    // Writes the SQL that adds each robot to a server's database.
    bool Out(const std::filesystem::path& path) const;
    void Release() override;

private:
    bool Load(RowReader& in) override;

    std::map<std::string, int, VQLib::_PXLess> ids_by_nick_;
};

}  // namespace VQData
