// A plain player of the chess puzzle, who always makes the longest line that one move can make.
#pragma once

#include "scenes/chess/scene_chess_game.h"
#include "support/game.h"

namespace test {

struct ChessMove {
    POINT from;
    POINT to;
};

// Nothing when no piece can move.
std::optional<ChessMove> BestMove(const VQScene::ChessBoard& board);

// These need the board's screen.
const VQScene::ChessBoard& ShownBoard();
engine::Point PlaceOf(Game& game, POINT cell);
// Plays by taps until a box opens.
void PlayChess(Game& game);

}  // namespace test
