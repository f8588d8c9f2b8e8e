// The chess puzzle (QJ) and its idle mode (guaji). chess_seal.h fills and reads the sealed sums.
#pragma once

#include "net/frame.h"

namespace VQMSG {

// A board as it is saved.
struct _QJ {
    static constexpr int kColours = 5;
    static constexpr int kSide = 7;

    I32 level_id;  // 0 or less: no board
    I32 points;
    I32 combo;
    I32 extra_moves;  // made since the supply ran out
    I32 started;
    std::array<I32, kColours> supply;
    std::array<I32, kSide * kSide> cells;  // row by row: the piece's item id, or 0
};

// A level that the player has cleared.
struct _QJGK {
    I32 level_id;
    I32 best_points;
};

// A sum mixed with its check word.
struct SealedSum {
    I32 value;
    I32 check;
};

struct MSG_CHESS_SELECT {
    Header<MsgId::kChessSelect, 23> header;
    I32 level_id;
};

struct MSG_CHESS_SELECT_R {
    Header<MsgId::kChessSelectR, 275> header;
    I32 result;
    I32 multiplier;
    I32 window_start;  // local HHMMSS; the multiplier holds inside the window
    I32 window_end;
    I32 timestamp;
    _QJ board;
};

struct MSG_CHESS_WIN {
    Header<MsgId::kChessWin, 27> header;
    I32 won;
    I32 points;
};

struct MSG_CHESS_WIN_R {
    Header<MsgId::kChessWinR, 35> header;
    I32 result;
    Unused<8> unused_23;
    I32 chess_progress;
};

struct MSG_CHESS_SAVE {
    Header<MsgId::kChessSave, 267> header;
    _QJ board;  // its points are sealed, together with the next field
    I32 points_check;
    SealedSum energy;
};

struct MSG_CHESS_SAVE_R {
    Header<MsgId::kChessSaveR, 23> header;
    I32 result;
};

// Reports the inner energy gained on the board.
struct MSG_CHESS_GETDATA {
    Header<MsgId::kChessGetData, 27> header;
    SealedSum energy;
};

struct MSG_CHESS_GETDATA_R {
    Header<MsgId::kChessGetDataR, 23> header;
    I32 result;
};

struct MSG_CHESS_GKINFO_R {
    Header<MsgId::kChessGkInfoR, 23> header;
    LongList<_QJGK> list;
};

// The board that was left unfinished.
struct MSG_CHESS_INFO_R {
    Header<MsgId::kChessInfoR, 263> header;
    I32 timestamp;
    _QJ board;
    I32 energy;
};

// The guide's way of starting a level.
struct MSG_CHESS_GUIDE_SELECT {
    Header<MsgId::kChessGuideSelect, 23> header;
    I32 level_id;
};

// --- Idle chess ---

inline constexpr int kIdleChessSlots = 3;

struct MSG_C2S_GET_GUAJI_INFO {
    Header<MsgId::kGetGuajiInfo, 19> header;
};

struct MSG_S2C_REP_GET_GUAJI_INFO {
    Header<MsgId::kRepGetGuajiInfo, 43> header;
    I32 start_time;  // server clock
    I32 active_slot;
    I32 bonus;  // percent, as are the multiples
    std::array<I32, kIdleChessSlots> multiples;
};

struct MSG_C2S_START_GUAJI {
    Header<MsgId::kStartGuaji, 23> header;
    I32 slot;
};

struct MSG_S2C_REP_START_GUAJI {
    Header<MsgId::kRepStartGuaji, 31> header;
    I32 result;
    I32 slot;
    I32 start_time;
};

struct MSG_C2S_GET_GUAJI_REWARDS {
    Header<MsgId::kGetGuajiRewards, 19> header;
};

struct MSG_S2C_REP_GET_GUAJI_REWARDS {
    Header<MsgId::kRepGetGuajiRewards, 23> header;
    I32 result;
};

struct MSG_C2S_REFRESH_GUAJI_MULTIPLE {
    Header<MsgId::kRefreshGuajiMultiple, 19> header;
};

struct MSG_S2C_REP_REFRESH_GUAJI_MULTIPLE {
    Header<MsgId::kRepRefreshGuajiMultiple, 35> header;
    I32 result;
    std::array<I32, kIdleChessSlots> multiples;
};

static_assert(
    kLengthsAddUp<MSG_CHESS_SELECT, MSG_CHESS_SELECT_R, MSG_CHESS_WIN, MSG_CHESS_WIN_R, MSG_CHESS_SAVE,
                  MSG_CHESS_SAVE_R, MSG_CHESS_GETDATA, MSG_CHESS_GETDATA_R, MSG_CHESS_GKINFO_R, MSG_CHESS_INFO_R,
                  MSG_CHESS_GUIDE_SELECT, MSG_C2S_GET_GUAJI_INFO, MSG_S2C_REP_GET_GUAJI_INFO, MSG_C2S_START_GUAJI,
                  MSG_S2C_REP_START_GUAJI, MSG_C2S_GET_GUAJI_REWARDS, MSG_S2C_REP_GET_GUAJI_REWARDS,
                  MSG_C2S_REFRESH_GUAJI_MULTIPLE, MSG_S2C_REP_REFRESH_GUAJI_MULTIPLE>);
PIN_OFFSET(MSG_CHESS_SELECT_R, board, 39);
PIN_OFFSET(MSG_CHESS_WIN_R, chess_progress, 31);
PIN_OFFSET(MSG_CHESS_SAVE, points_check, 255);
PIN_OFFSET(MSG_CHESS_INFO_R, energy, 259);
static_assert(sizeof(_QJ) == 236 && sizeof(_QJGK) == 8);
PIN_OFFSET(_QJ, cells, 40);

}  // namespace VQMSG
