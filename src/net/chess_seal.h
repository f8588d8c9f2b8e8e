// The check words that guard the sums which the client reports from a chess board.
#pragma once

#include <optional>

#include "net/chess_messages.h"

namespace VQMSG {

// What ties a sum to one board of one player.
struct ChessKey {
    int timestamp = 0;  // the server's, from when the board was opened
    int role_id = 0;
    int chess_progress = 0;  // for the energy report only: the player's, before the board's outcome changes it
};

SealedSum Seal(int sum, const ChessKey& key);
// Nothing when the check word is wrong.
std::optional<int> Unseal(const SealedSum& sealed, const ChessKey& key);

// A board with its sums in the clear.
struct SavedBoard {
    _QJ board;
    int energy = 0;
};

MSG_CHESS_SAVE SealBoard(const SavedBoard& saved, int timestamp, int role_id);
std::optional<SavedBoard> UnsealBoard(const MSG_CHESS_SAVE& message, int timestamp, int role_id);

}  // namespace VQMSG
