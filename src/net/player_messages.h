// The player record, its running totals, the gain record, and the session's small requests.
#pragma once

#include "net/frame.h"
#include "net/records.h"

namespace VQMSG {

struct MSG_USERINFO_R {
    Header<MsgId::kUserInfoR, 1755> header;
    _DBINFO info;
};

struct MSG_MONEY_R {
    Header<MsgId::kMoneyR, 27> header;
    I32 change;
    I32 total;
};

struct MSG_GOLD_R {
    Header<MsgId::kGoldR, 27> header;
    I32 change;
    I32 total;
};

struct MSG_EXP_R {
    Header<MsgId::kExpR, 31> header;
    I32 change;
    I32 exp;
    I32 level;
};

struct MSG_HERO_EXP_R {
    Header<MsgId::kHeroExpR, 31> header;
    I32 change;
    I32 exp;
    I32 level;
};

// Stamina.
struct MSG_POWER_R {
    Header<MsgId::kPowerR, 31> header;
    I32 change;
    I32 total;
    I32 quiet;  // not 0: no effect is shown
};

inline constexpr size_t kGainSlots = 16;

// Things that come in amounts. The slots in use are the leading ones whose id is above 0.
struct GainStacks {
    size_t size() const {
        return std::ranges::find_if(ids, [](int id) { return id <= 0; }) - ids.begin();
    }
    bool empty() const { return size() == 0; }

    std::array<I32, kGainSlots> ids;
    std::array<I32, kGainSlots> amounts;
};

// Tells the player what was gained; the things themselves arrive in the messages of their own.
struct MSG_GET_DATA_R {
    Header<MsgId::kGetDataR, 455> header;
    Packed<GainKind> kind;
    Unused<8> unused_23;
    GainStacks items;
    GainStacks patches;
    List<I32, kGainSlots> cards;       // template ids
    std::array<U8, kGainSlots> lucky;  // for each recruited card
    List<I32, kGainSlots> books;       // template ids
    I32 silver;
    Unused<4> unused_443;
    I32 exp;
    I32 gold;
};

// The guide's progress.
struct MSG_SET_TASK_ID {
    Header<MsgId::kSetTaskId, 23> header;
    I32 task_id;
};

struct MSG_SET_TASK_ID_R {
    Header<MsgId::kSetTaskIdR, 27> header;
    I32 result;
    I32 task_id;
};

// A new day has begun.
struct MSG_S2C_RESET_USER_INFO {
    Header<MsgId::kResetUserInfo, 23> header;
    I32 purchases_today;
};

struct MSG_HEART_BEAT {
    Header<MsgId::kHeartBeat, 19> header;
};

struct MSG_FEEDBACK {
    BareHeader<MsgId::kFeedback, 309> header;
    I32 role_id;
    Name name;
    FixedText<257> text;
};

struct MSG_FEEDBACK_R {
    Header<MsgId::kFeedbackR, 23> header;
    I32 result;
};

struct MSG_BROADCAST_R {
    enum Colour { kRed = 0, kOrange = 1, kGreen = 2 };

    Header<MsgId::kBroadcastR, 288> header;
    FixedText<257> text;
    I32 repeats;
    I32 interval;  // seconds
    I32 colour;
};

// A gift code.
struct MSG_CDKEY_EXCHANGE {
    Header<MsgId::kCdkeyExchange, 28> header;
    FixedText<9> code;
};

struct MSG_REP_CDKEY_EXCHANGE {
    enum Result { kUnknownCode = 2, kAlreadyUsed = 3, kExpired = 4, kLastNamedResult = 8 };

    Header<MsgId::kRepCdkeyExchange, 23> header;
    I32 result;
};

// How long the player stayed in an area, on the device's clock. Neither has a reply.
struct MSG_CHESS_PLAY_TIME {
    Header<MsgId::kChessPlayTime, 27> header;
    U32 start;
    U32 end;
};

struct MSG_PVE_PLAY_TIME {
    Header<MsgId::kPvePlayTime, 27> header;
    U32 start;
    U32 end;
};

static_assert(kLengthsAddUp<MSG_USERINFO_R, MSG_MONEY_R, MSG_GOLD_R, MSG_EXP_R, MSG_HERO_EXP_R, MSG_POWER_R,
                            MSG_GET_DATA_R, MSG_SET_TASK_ID, MSG_SET_TASK_ID_R, MSG_S2C_RESET_USER_INFO, MSG_HEART_BEAT,
                            MSG_FEEDBACK, MSG_FEEDBACK_R, MSG_BROADCAST_R, MSG_CDKEY_EXCHANGE, MSG_REP_CDKEY_EXCHANGE,
                            MSG_CHESS_PLAY_TIME, MSG_PVE_PLAY_TIME>);
PIN_OFFSET(MSG_GET_DATA_R, items, 31);
PIN_OFFSET(MSG_GET_DATA_R, patches, 159);
PIN_OFFSET(MSG_GET_DATA_R, cards, 287);
PIN_OFFSET(MSG_GET_DATA_R, books, 371);
PIN_OFFSET(MSG_GET_DATA_R, silver, 439);
PIN_OFFSET(MSG_GET_DATA_R, exp, 447);
PIN_OFFSET(MSG_FEEDBACK, text, 52);
PIN_OFFSET(MSG_BROADCAST_R, repeats, 276);

}  // namespace VQMSG
