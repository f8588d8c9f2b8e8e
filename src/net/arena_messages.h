// The arena: the player's standing, the lists of opponents, and the ranking.
#pragma once

#include "net/frame.h"
#include "net/records.h"

namespace VQMSG {

struct ArenaCard {
    I32 present;  // above 0 when the slot holds a card
    I32 template_id;
    I32 order;
};

struct ArenaOpponent {
    I32 id;  // 0 or less ends the list
    U32 rank;
    U32 level;
    Unused<8> unused_12;
    Name name;
    std::array<ArenaCard, kTeamSlots> team;
};

// Asks for the player's standing.
struct MSG_FIGHT_ADD_PVP {
    BareHeader<MsgId::kFightAddPvp, 15> header;
};

struct MSG_FIGHT_ADD_PVP_R {
    BareHeader<MsgId::kFightAddPvpR, 55> header;
    I32 result;
    Unused<4> unused_19;
    U32 rank;
    Unused<4> unused_27;
    I32 points;
    Unused<20> unused_35;
};

struct MSG_PVP_JIFEN_R {
    Header<MsgId::kPvpJifenR, 23> header;
    I32 points;
};

struct MSG_FIGHT_PVP_INFO_R {
    BareHeader<MsgId::kFightPvpInfoR, 31> header;
    ArenaCounters arena;
};

struct MSG_FIGHT_GET_LIST {
    BareHeader<MsgId::kFightGetList, 15> header;
};

struct MSG_FIGHT_GET_LIST_R {
    Header<MsgId::kFightGetListR, 768> header;
    I32 result;
    std::array<ArenaOpponent, 5> opponents;
};

// Asks for the foes: those who have beaten the player.
struct MSG_FIGHT_GET_CHOUREN {
    Header<MsgId::kFightGetChouren, 19> header;
};

struct MSG_FIGHT_GET_CHOUREN_R {
    Header<MsgId::kFightGetChourenR, 1513> header;
    I32 result;
    std::array<ArenaOpponent, 10> opponents;
};

// Answered by a battle.
struct MSG_FIGHT_PVP {
    Header<MsgId::kFightPvp, 23> header;
    I32 target_id;
};

// Buys one more fight for today.
struct MSG_FIGHT_PVP_BUY {
    Header<MsgId::kFightPvpBuy, 19> header;
};

struct MSG_FIGHT_PVP_GET_REWARD {
    Header<MsgId::kFightPvpGetReward, 19> header;
};

struct MSG_FIGHT_PVP_GET_REWARD_R {
    Header<MsgId::kFightPvpGetRewardR, 23> header;
    I32 result;
};

// Answered by the ranking and then one `MSG_FIGHT_RANK_PLAYER_R` for each of its entries.
struct MSG_FIGHT_GET_RANK {
    BareHeader<MsgId::kFightGetRank, 15> header;
};

struct RankEntry {
    I32 id;
    I32 rank;
};

struct MSG_FIGHT_GET_RANK_R {
    Header<MsgId::kFightGetRankR, 827> header;
    Unused<4> unused_19;
    List<RankEntry, 100> entries;
};

struct MSG_FIGHT_RANK_PLAYER_R {
    Header<MsgId::kFightRankPlayerR, 68> header;
    I32 id;
    I32 level;
    Unused<8> unused_27;
    Name name;
};

static_assert(kLengthsAddUp<MSG_FIGHT_ADD_PVP, MSG_FIGHT_ADD_PVP_R, MSG_PVP_JIFEN_R, MSG_FIGHT_PVP_INFO_R,
                            MSG_FIGHT_GET_LIST, MSG_FIGHT_GET_LIST_R, MSG_FIGHT_GET_CHOUREN, MSG_FIGHT_GET_CHOUREN_R,
                            MSG_FIGHT_PVP, MSG_FIGHT_PVP_BUY, MSG_FIGHT_PVP_GET_REWARD, MSG_FIGHT_PVP_GET_REWARD_R,
                            MSG_FIGHT_GET_RANK, MSG_FIGHT_GET_RANK_R, MSG_FIGHT_RANK_PLAYER_R>);
PIN_OFFSET(MSG_FIGHT_ADD_PVP_R, rank, 23);
PIN_OFFSET(MSG_FIGHT_ADD_PVP_R, points, 31);
PIN_OFFSET(MSG_FIGHT_GET_RANK_R, entries, 23);
PIN_OFFSET(MSG_FIGHT_RANK_PLAYER_R, name, 35);
static_assert(sizeof(ArenaOpponent) == 149);
PIN_OFFSET(ArenaOpponent, name, 20);

}  // namespace VQMSG
