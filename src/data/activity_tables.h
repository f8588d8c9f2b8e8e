// The pages of the activity hub and the rewards that each of them gives.
#pragma once

#include "data/rewards.h"
#include "data/table.h"

namespace VQData {

struct ActivityRow {
    enum Type : int { kMeals = 1, kTravel, kFirstRecharge, kSignIn, kGrowUp, kSevenDays, kWelfare };

    int id = 0;
    std::string name;
    Type type{};
    std::string description;
};

class CDataActivityNavigation : public MapTable<ActivityRow> {
public:
    CDataActivityNavigation() : MapTable("activityNavigation.csv") {}

    const std::map<int, ActivityRow>& GetNavigationData() const { return rows_; }

private:
    bool Load(RowReader& in) override;
};

// A reward for reaching a number: of days with a recharge, of days since the first login, or a level.
struct MilestoneRow {
    int id = 0;
    std::string name;
    int milestone = 0;
    int type = 0;
    std::string description;
    Rewards rewards;
};

// The rewards for the first recharge of each day, by the number of such days; the `_2` lookups give the extra rewards
// for their total. A row holds one reward: of several, the last counts.
class CDataMeiRiShouChong : public MapTable<MilestoneRow> {
public:
    CDataMeiRiShouChong() : MapTable("meirishouchong.csv") {}

    const MilestoneRow* GetData_2(int times) const;
    const MilestoneRow* GetDataByTimes(int times) const { return GetData(times); }
    const MilestoneRow* GetDataByTimes_2(int times) const { return GetData_2(times); }
    int GetSize_2() const { return static_cast<int>(extra_rows_.size()); }
    // From 0; `GetSize_2()` when there is no such extra reward.
    int GetExtraIndexByTimes(int times) const;
    // 0 when there is no such extra reward.
    int GetExtraTimesByIndex(int index) const;
    void Release() override;

private:
    bool Load(RowReader& in) override;

    std::map<int, MilestoneRow> extra_rows_;
};

// The rewards of a new server's first days, by the day.
class CDataNewServerLogin : public MapTable<MilestoneRow> {
public:
    CDataNewServerLogin() : MapTable("newserver_login.csv") {}

    std::vector<int> GetDataIdList() const;
    const MilestoneRow* GetDataByRewardIndex(int day) const { return GetData(day); }

private:
    bool Load(RowReader& in) override;
};

// The rewards that the reward centre holds for a new player, by id. The milestone is the player's level.
class CDataNewbie : public MapTable<MilestoneRow> {
public:
    CDataNewbie() : MapTable("newhands.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct GrowUpRow {
    enum Condition : int {
        kPlayerLevel = 1,
        kStagesPassed = 11,
        kStagesBroken,
        kMeridianLevel,
        kChessProgress,
        kCardsCollected,
        kBooksCollected,
        kCardsOfLevel25,
        kCardsOfLevel30,
        kCardsOfLevel35,
        kCardsOfLevel40,
        kCardsOfLevel45,
        kRecruitments,
        kArenaWins,
        kBestArenaRank,  // Met at or below the target; every other at or above it.
    };

    // The level that a condition asks of cards; 0 for a condition of another kind.
    static constexpr int CardLevelOf(Condition condition) {
        return condition >= kCardsOfLevel25 && condition <= kCardsOfLevel45 ? 25 + 5 * (condition - kCardsOfLevel25)
                                                                            : 0;
    }
    // A rank of 0 is no rank yet, which reaches no place in the list.
    bool IsMetBy(int progress) const {
        return condition == kBestArenaRank ? progress > 0 && progress <= target : progress >= target;
    }

    int id = 0;
    std::string name;
    Condition condition{};
    int target = 0;
    std::string description;
    Rewards rewards;
};

class CDataGrowUpReward : public MapTable<GrowUpRow> {
public:
    CDataGrowUpReward() : MapTable("growup_reward.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct SignInRow {
    int id = 0;
    std::string name;
    int month = 0;
    int day = 0;  // How many times the player has signed in this month.
    std::string description;
    Rewards rewards;
};

class CDataSignInReward : public MapTable<SignInRow> {
public:
    CDataSignInReward() : MapTable("loginnum_reward.csv") {}

    using MapTable::GetData;
    // Counts a month's rows from 0.
    const SignInRow* GetData(int month, int index) const;
    std::vector<const SignInRow*> GetDataMapByMonth(int month) const;
    int GetSizeByMonth(int month) const;
    // -1 when the month has no such day.
    int GetIndexBySignDays(int month, int days) const;

private:
    bool Load(RowReader& in) override;
};

struct SignInMonthRow {
    int month = 0;
    int days = 0;
    int first_reward_id = 0;
    int last_reward_id = 0;
    int card_id = 0;  // The card whose shards the month gives.
};

class CDataSignUp : public MapTable<SignInMonthRow> {
public:
    CDataSignUp() : MapTable("login_title.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
