// The activities: meals, sign-in, daily first recharge (MRSC), grow-up gifts, seven-day login, and the reward centre.
#pragma once

#include "net/frame.h"
#include "net/records.h"

namespace VQMSG {

// Takes the meal.
struct MSG_POWER_GET {
    Header<MsgId::kPowerGet, 19> header;
};

// Sent for a meal that was served, never as a refusal.
struct MSG_POWER_GET_R {
    BareHeader<MsgId::kPowerGetR, 15> header;
};

struct MSG_S2C_SIGN_UP_INFO {
    Header<MsgId::kSignUpInfo, 31> header;
    I32 month;
    I32 days_signed;
    I32 last_date;  // YYYYMMDD on the server's clock
};

struct MSG_C2S_SIGN_UP {
    Header<MsgId::kSignUp, 19> header;
};

struct MSG_S2C_REP_SIGN_UP {
    Header<MsgId::kRepSignUp, 27> header;
    I32 result;
    I32 days_signed;
};

// --- Daily first recharge ---

enum class MrscBoxKind : std::int32_t { kDay = 0, kTotal = 1 };

struct MrscBox {
    Packed<MrscBoxKind> kind;
    I32 times;
    Packed<BoxStatus> status;
};

struct MSG_C2S_GET_MRSC_INFO {
    Header<MsgId::kGetMrscInfo, 19> header;
};

struct MSG_S2C_REP_GET_MRSC_INFO {
    Header<MsgId::kRepGetMrscInfo, 31> header;
    Unused<8> unused_19;
    LongList<MrscBox, 31> list;
};

struct MSG_C2S_GET_MRSC_REWARD {
    Header<MsgId::kGetMrscReward, 27> header;
    Packed<MrscBoxKind> kind;
    I32 times;
};

struct MSG_S2C_REP_GET_MRSC_REWARD {
    enum Result { kNoSuchGift = 52, kLevelTooLow = 53 };

    Header<MsgId::kRepGetMrscReward, 31> header;
    Packed<MrscBoxKind> kind;
    I32 times;
    I32 result;
};

// --- Grow-up gifts ---

struct MSG_C2S_GET_GROW_UP_REWARD_INFO {
    Header<MsgId::kGetGrowUpRewardInfo, 19> header;
};

struct MSG_S2C_REP_GET_GROW_UP_REWARD_INFO {
    static constexpr int kFirstCondition = 17;

    Header<MsgId::kRepGetGrowUpRewardInfo, 567> header;
    std::array<I32, 8> progress;  // of the condition types from `kFirstCondition` on
    List<I32, 128> claimed;
};

struct MSG_C2S_GET_GROW_UP_REWARD {
    Header<MsgId::kGetGrowUpReward, 23> header;
    I32 reward_id;
};

struct MSG_S2C_REP_GET_GROW_UP_REWARD {
    Header<MsgId::kRepGetGrowUpReward, 27> header;
    I32 reward_id;
    I32 result;
};

// --- Seven-day login ---

struct MSG_C2S_GET_NEW_SERVER_LOGIN_INFO {
    Header<MsgId::kGetNewServerLoginInfo, 19> header;
};

struct MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO {
    Header<MsgId::kRepGetNewServerLoginInfo, 31> header;
    I32 ended;
    SevenDayStates days{};
};

struct MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD {
    Header<MsgId::kGetNewServerLoginReward, 23> header;
    I32 day;  // 1 to 7
};

struct MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD {
    Header<MsgId::kRepGetNewServerLoginReward, 27> header;
    I32 day;
    I32 result;
};

// --- Reward centre ---

enum class RewardType : std::int32_t {
    kSilver = 0,
    kGold = 1,
    kEnergy = 2,
    kCard = 3,
    kBook = 4,
    kBox = 5,
    kItem = 6,
    kStamina = 7,
    kNewbieGift = 8,
    kTreasureBox = 9,
};

// A reward that waits to be claimed.
struct GameReward {
    Unused<4> unused_0;
    I32 key;
    I32 reward_id;  // the row that the type names
    I32 amount;
    Packed<RewardType> type;
};

struct MSG_S2C_REWARD {
    Header<MsgId::kReward, 39> header;
    GameReward reward;
};

struct MSG_C2S_GET_REWARD {
    Header<MsgId::kGetReward, 39> header;
    GameReward reward;
};

struct MSG_S2C_REP_GET_REWARD {
    Header<MsgId::kRepGetReward, 43, 35> header;
    I32 result;
    GameReward reward;
};

static_assert(
    kLengthsAddUp<MSG_POWER_GET, MSG_POWER_GET_R, MSG_S2C_SIGN_UP_INFO, MSG_C2S_SIGN_UP, MSG_S2C_REP_SIGN_UP,
                  MSG_C2S_GET_MRSC_INFO, MSG_S2C_REP_GET_MRSC_INFO, MSG_C2S_GET_MRSC_REWARD,
                  MSG_S2C_REP_GET_MRSC_REWARD, MSG_C2S_GET_GROW_UP_REWARD_INFO, MSG_S2C_REP_GET_GROW_UP_REWARD_INFO,
                  MSG_C2S_GET_GROW_UP_REWARD, MSG_S2C_REP_GET_GROW_UP_REWARD, MSG_C2S_GET_NEW_SERVER_LOGIN_INFO,
                  MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO, MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD,
                  MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD, MSG_S2C_REWARD, MSG_C2S_GET_REWARD, MSG_S2C_REP_GET_REWARD>);
PIN_OFFSET(MSG_S2C_REP_GET_MRSC_INFO, list, 27);
PIN_OFFSET(MSG_S2C_REP_GET_GROW_UP_REWARD_INFO, claimed, 51);
static_assert(sizeof(MrscBox) == 12 && sizeof(GameReward) == 20);

}  // namespace VQMSG
