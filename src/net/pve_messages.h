// The adventure: stages (GK) and their chapters (sections), the towers and the travel board.
#pragma once

#include "net/frame.h"

namespace VQMSG {

// A stage that the player has passed.
struct _GK {
    static constexpr int kFullyBroken = 2;

    I32 id;
    I32 break_level;  // one less than the stars won
    I32 sweeps_today;
    I32 fights_today;
};

struct SectionInfo {
    Unused<4> unused_0;
    I32 id;
    Unused<8> unused_8;
    I32 pass_reward_taken;
    Unused<4> unused_20;
    I32 break_reward_taken;
};

struct TowerInfo {
    Unused<4> unused_0;
    I32 id;
    I32 floor;         // floors passed in this run
    I32 cleared;       // not 0 once a run has reached the top
    I32 open;          // not 0 while a run is under way
    I32 free_entries;  // not 0: the next run costs nothing
    I32 resets_used;
    Unused<4> unused_28;
};

// --- Stages ---

struct MSG_UPDATE_GKID_R {
    Header<MsgId::kUpdateGkIdR, 23> header;
    I32 stage_id;
};

struct MSG_UPDATE_GKINFO_R {
    Header<MsgId::kUpdateGkInfoR, 23> header;
    LongList<_GK> list;
};

struct MSG_SECTION_INFO {
    Header<MsgId::kSectionInfo, 23> header;
    LongList<SectionInfo> list;
};

enum class StageMode : std::int32_t { kFight = 0, kSweepOnce = 1, kSweepTen = 10 };

struct MSG_GK_FIGHT {
    Header<MsgId::kGkFight, 27> header;
    I32 stage_id;
    Packed<StageMode> mode;
};

struct MSG_GK_FIGHT_R {
    Header<MsgId::kGkFightR, 23, 15> header;
    I32 result;
};

// What one sweep gave.
struct MSG_GET_TANSUO_R {
    Header<MsgId::kGetTansuoR, 51> header;
    I32 silver;
    I32 exp;
    I32 card_id;
    I32 card_count;
    I32 book_id;
    I32 book_count;
    I32 item_id;
    I32 item_count;
};

// The reward for passing a chapter; the stage is its reward node.
struct MSG_GK_REWARD {
    Header<MsgId::kGkReward, 23> header;
    I32 stage_id;
};

struct MSG_GK_REWARD_R {
    Header<MsgId::kGkRewardR, 27> header;
    I32 result;
    I32 stage_id;
};

struct MSG_GET_GK_BOK {
    Header<MsgId::kGetGkBox, 23> header;
    I32 stage_id;
};

struct MSG_GET_GK_BOK_R {
    Header<MsgId::kGetGkBoxR, 27> header;
    I32 result;
    I32 stage_id;
};

// The reward for winning every star of a chapter; the stage is its reward node.
struct MSG_GET_SECTION_BREAK_REWARD {
    Header<MsgId::kGetSectionBreakReward, 23> header;
    I32 stage_id;
};

struct MSG_GET_SECTION_BREAK_REWARD_R {
    Header<MsgId::kGetSectionBreakRewardR, 27> header;
    I32 result;
    I32 card_id;
};

struct MSG_GET_PVE_DAILY_REWARD {
    Header<MsgId::kGetPveDailyReward, 19> header;
};

struct MSG_GET_PVE_DAILY_REWARD_R {
    Header<MsgId::kGetPveDailyRewardR, 23> header;
    I32 result;
};

// The first-time reward of a page of the world map: offered, claimed, withdrawn.
struct MSG_S2C_ADD_PVE_HOME_PAGE_REWARD {
    Header<MsgId::kAddPveHomePageReward, 27> header;
    Unused<4> unused_19;
    I32 id;
};

struct MSG_C2S_GET_PVE_HOME_PAGE_REWARD {
    Header<MsgId::kGetPveHomePageReward, 27> header;
    Unused<4> unused_19;
    I32 id;
};

struct MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD {
    Header<MsgId::kDeletePveHomePageReward, 27> header;
    Unused<4> unused_19;
    I32 id;
};

struct MSG_BOSS_INFO_R {
    BareHeader<MsgId::kBossInfoR, 15> header;
};

// --- Towers ---

struct MSG_TOWER_INFO {
    Header<MsgId::kTowerInfo, 23> header;
    LongList<TowerInfo> list;
};

struct MSG_S2C_UPDATE_TOWER_INFO {
    Header<MsgId::kUpdateTowerInfo, 51> header;
    TowerInfo tower;
};

struct MSG_C2S_ENTRY_TOWER {
    Header<MsgId::kEntryTower, 23> header;
    I32 tower_id;
};

struct MSG_S2C_REP_ENTRY_TOWER {
    Header<MsgId::kRepEntryTower, 27> header;
    I32 result;
    I32 tower_id;
};

struct MSG_C2S_TOWER_FIGHT {
    Header<MsgId::kTowerFight, 27> header;
    I32 tower_id;
    I32 floor;
};

struct MSG_S2C_REP_TOWER_FIGNT {
    Header<MsgId::kRepTowerFight, 23, 15> header;
    I32 result;
};

struct MSG_C2S_TOWER_FIGHT_RESET_CD {
    Header<MsgId::kTowerFightResetCd, 23> header;
    I32 tower_id;
};

struct MSG_S2C_REP_TOWER_FIGHT_RESET_CD {
    Header<MsgId::kRepTowerFightResetCd, 27> header;
    I32 result;
    I32 tower_id;
};

// Sweeps every floor at once.
struct MSG_C2S_TOWER_FIGHT_ALL {
    Header<MsgId::kTowerFightAll, 23> header;
    I32 tower_id;
};

struct MSG_S2C_REP_TOWER_FIGHT_ALL {
    enum Result { kNeverCleared = 2, kNotEnoughStamina = 5, kVipTooLow = 6, kCoolingDown = 7, kRunUnderWay = 8 };

    Header<MsgId::kRepTowerFightAll, 23> header;
    I32 result;
};

// --- Travel ---

struct MSG_TRAVEL_MONEY {
    Header<MsgId::kTravelMoney, 19> header;
};

struct MSG_TRAVEL_MONEY_R {
    Header<MsgId::kTravelMoneyR, 23> header;
    I32 result;
};

struct MSG_TRAVEL_GOLD {
    Header<MsgId::kTravelGold, 19> header;
};

struct MSG_TRAVEL_GOLD_R {
    Header<MsgId::kTravelGoldR, 23> header;
    I32 result;
};

struct MSG_TRAVEL_UPDATE_R {
    Header<MsgId::kTravelUpdateR, 27> header;
    I32 cell;
    I32 travels_today;
};

static_assert(kLengthsAddUp<
              MSG_UPDATE_GKID_R, MSG_UPDATE_GKINFO_R, MSG_SECTION_INFO, MSG_GK_FIGHT, MSG_GK_FIGHT_R, MSG_GET_TANSUO_R,
              MSG_GK_REWARD, MSG_GK_REWARD_R, MSG_GET_GK_BOK, MSG_GET_GK_BOK_R, MSG_GET_SECTION_BREAK_REWARD,
              MSG_GET_SECTION_BREAK_REWARD_R, MSG_GET_PVE_DAILY_REWARD, MSG_GET_PVE_DAILY_REWARD_R,
              MSG_S2C_ADD_PVE_HOME_PAGE_REWARD, MSG_C2S_GET_PVE_HOME_PAGE_REWARD, MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD,
              MSG_BOSS_INFO_R, MSG_TOWER_INFO, MSG_S2C_UPDATE_TOWER_INFO, MSG_C2S_ENTRY_TOWER, MSG_S2C_REP_ENTRY_TOWER,
              MSG_C2S_TOWER_FIGHT, MSG_S2C_REP_TOWER_FIGNT, MSG_C2S_TOWER_FIGHT_RESET_CD,
              MSG_S2C_REP_TOWER_FIGHT_RESET_CD, MSG_C2S_TOWER_FIGHT_ALL, MSG_S2C_REP_TOWER_FIGHT_ALL, MSG_TRAVEL_MONEY,
              MSG_TRAVEL_MONEY_R, MSG_TRAVEL_GOLD, MSG_TRAVEL_GOLD_R, MSG_TRAVEL_UPDATE_R>);
static_assert(sizeof(_GK) == 16 && sizeof(SectionInfo) == 28 && sizeof(TowerInfo) == 32);
PIN_OFFSET(SectionInfo, pass_reward_taken, 16);
PIN_OFFSET(TowerInfo, resets_used, 24);

}  // namespace VQMSG
