// The adventure: the chapters of the world map, their stages and opponents, and the towers.
#pragma once

#include <array>

#include "data/rewards.h"
#include "data/table.h"

namespace VQData {

// One slot of the world map.
struct ChapterRow {
    enum Type : int { kNormal = 1, kSpecial = 2 };

    int number = 0;  // For a special chapter, the id of its `ActionModuleRow`; 0 keeps it shut.
    Type type{};
    std::string label;  // "第一回"
    std::string name;
    std::string break_reward_text;
    std::string pass_reward_text;
    std::string story;
    std::array<std::string, 5> reward_icons;  // Picture names; "0" is none.
    int pass_card_id = 0;                     // For winning every fight; none below 1.
    int break_card_id = 0;                    // For three stars in every fight.
    int pass_stamina = 0;                     // Given with the win that passes the chapter.
};

// A key is the position of a slot, counted from 1.
class CDataFightMapTitle : public ListTable<ChapterRow> {
public:
    CDataFightMapTitle() : ListTable("map_tittles.csv") {}

    // The normal chapter of this number.
    const ChapterRow* GetData(int number) const;
    const ChapterRow* GetDataByKey(int key) const { return Numbered(key); }
    const ChapterRow* GetSpecialData(int key) const { return Numbered(key); }
    bool IsSpecialMap(int key) const;
    // The id of the special chapter's module, or 0.
    int IsSpecialMapCanEnter(int key) const;
    bool IsBossMap(int /*key*/) const { return false; }
    // The position of a normal chapter counted from 0; also 0 when there is none.
    int GetKeyByFightId(int number) const;

private:
    bool Load(RowReader& in) override;
};

struct StageRow {
    enum Type : int { kFight = 3, kBox = 4, kReward = 5, kElite = 7 };

    int chapter_number = 0;
    const ChapterRow* chapter = nullptr;  // Never null once the tables are loaded.
    Type type{};
    int id = 0;
    std::string name;
    int unlock_stage = 0;            // The stage that must be reached before this one is listed.
    std::array<int, 3> opponents{};  // Ids, by the stars won so far.
    std::string description;
    int daily_income = 0;  // Silver, for each star won.
    int daily_limit = 0;
    int stamina = 0;
    int dialogue_id = 0;  // Before the first fight; 0 for none.
    int win_dialogue_id = 0;
    int gift_id = 0;  // What a box holds.

    bool IsFight() const { return type == kFight || type == kElite; }
};

class CDataFightMap : public ListTable<StageRow> {
public:
    CDataFightMap() : ListTable("sect_maps.csv") {}

    const StageRow* GetData(int id) const { return Numbered(id); }
    static bool CheckType(int type);
    // The number of fights in a chapter.
    int GetFightNodeNum(int chapter_number) const;
    // Points each stage to its chapter. Fails on a stage whose chapter is missing or special.
    bool Link(const CDataFightMapTitle& chapters);

private:
    bool Load(RowReader& in) override;
};

// A side to fight against, and what a win over it gives.
struct Opponent {
    struct Member {
        int card_id = 0;  // 0 leaves the place empty.
        int level = 0;
        int count = 0;
    };

    int card_id = 0;  // The card whose picture and name stand for it.
    int level = 0;
    int hp = 0;
    int silver = 0;
    int experience = 0;
    int chess_pieces = 0;  // Of one colour, chosen by chance.
    int inner_energy = 0;
    int drop_item_id = 0;  // Goods that hold the box which a win draws from.
    std::array<Member, 10> members{};
};

struct OpponentRow : Opponent {
    int id = 0;
};

class CDataFightNPC : public MapTable<OpponentRow> {
public:
    CDataFightNPC() : MapTable("sect_npcs.csv") {}

private:
    bool Load(RowReader& in) override;
};

// The visitor who waits on a page of the world map with a reward.
struct PageRewardRow {
    int id = 0;  // The page, from 1.
    int gift_id = 0;
    int chapter_number = 0;  // Passing this chapter earns the reward.
    std::string speech;
    std::string title;
    int card_id = 0;
};

class CDataPveFirstMsg : public MapTable<PageRewardRow> {
public:
    CDataPveFirstMsg() : MapTable("pvefirstmsg.csv") {}

    const PageRewardRow* GetDataBySectionId(int chapter_number) const;

private:
    bool Load(RowReader& in) override;
};

struct ExploreSettings {
    int stamina = 0;  // For one sweep.
    // A number below `kCertain` meets an elite below the first of these, a normal boss below the second, else a reward.
    std::array<int, 3> thresholds{};
    int cooldown_seconds = 0;
    int lifetime_seconds = 0;
    int type = 0;
};

class CDataGKTanSuo : public SingleRowTable<ExploreSettings> {
public:
    CDataGKTanSuo() : SingleRowTable("explore.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct ExploreRewardRow {
    struct Chance {
        int weight = 0;
        int id = 0;
        int count = 0;
    };

    int id = 0;
    std::array<Chance, 3> items{};
    std::array<Chance, 3> cards{};
};

class CDataGKReward : public MapTable<ExploreRewardRow> {
public:
    CDataGKReward() : MapTable("explore_rewards.csv") {}

private:
    bool Load(RowReader& in) override;
};

// What a special chapter opens.
struct ActionModuleRow {
    enum Kind : int { kChess = 1, kActivities = 2, kTravel = 3, kTower = 4 };
    // Each number as it is written in the table.
    struct Moment {
        int year = 0;
        int month = 0;
        int day = 0;
        VQLib::TimeOfDay time;
    };

    int id = 0;
    Kind kind{};
    int target_id = 0;  // Which tower.
    Moment start;
    Moment end;
};

class CDataActionModule : public MapTable<ActionModuleRow> {
public:
    CDataActionModule() : MapTable("actionmodule.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct TowerRow {
    int id = 0;
    int clear_gift_id = 0;  // For winning the top floor.
    std::string name;
    int reset_limit = 0;  // For each day.
    int reset_price = 0;  // Gold, plus the step for each reset of the day, up to the cap.
    float reset_price_step = 0;
    int reset_price_cap = 0;

    int ResetPrice(int resets_used) const;
};

class CDataTowerTitle : public ListTable<TowerRow> {
public:
    CDataTowerTitle() : ListTable("tower_title.csv") {}

    const TowerRow* GetData(int id) const;

private:
    bool Load(RowReader& in) override;
};

struct TowerFloorRow : Opponent {
    int tower_id = 0;
    int floor = 0;
    std::string name;
    std::string description;
    int dialogue_id = 0;  // 0 for none.
    int stamina = 0;
};

class CDataTowerNode : public ListTable<TowerFloorRow> {
public:
    CDataTowerNode() : ListTable("tower_node.csv") {}

    const TowerFloorRow* GetData(int tower_id, int floor) const;
    // The stamina for all floors of a tower.
    int GetTowerAllPowerNeed(int tower_id) const;

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
