/*
 * Plays the chess board as a user would, so that tests can bring a game to its end. PlayChess
 * reads the shown board each round, lets BestMove weigh each piece against the cells it can reach,
 * and touches the piece and then its target.
 */
#include "support/chess_player.h"

#include "scenes/core/scene_manager.h"

namespace test {

using VQScene::ChessBoard;

namespace {

// What a piece of its colour at `to` is worth: every stretch of four around it that holds no other colour counts, the
// more the fuller it is. The piece has left `from`.
int Worth(const ChessBoard& board, POINT from, POINT to) {
    // Indexed by the other pieces of the colour in a stretch, at most three. The steep rise makes
    // a completed line worth more than several loose pairs.
    constexpr int kByCompanions[] = {0, 2, 12, 200};
    int worth = 0;
    for (const POINT way : {POINT{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        // Starts run from three cells before `to` up to `to` itself, so each stretch contains it.
        for (int first = 1 - ChessBoard::kShortestLine; first <= 0; ++first) {
            int companions = 0;
            bool open = true;
            for (int k = first; open && k < first + ChessBoard::kShortestLine; ++k) {
                const POINT at{to.column + k * way.column, to.row + k * way.row};
                open = std::min(at.column, at.row) >= 0 && std::max(at.column, at.row) < ChessBoard::kSide;
                // The cell left behind counts as empty, even if a stretch runs across it.
                if (!open || at == from || board.IsEmpty(at)) continue;
                open = board.At(at) == board.At(from);
                ++companions;
            }
            if (open) worth += kByCompanions[companions];
        }
    }
    return worth;
}

}  // namespace

std::optional<ChessMove> BestMove(const ChessBoard& board) {
    std::optional<ChessMove> best;
    int best_gain = 0;
    for (const POINT from : ChessBoard::Cells()) {
        if (board.IsEmpty(from)) continue;
        const std::vector<POINT> unreachable = board.Reach(from).GetNoEnd();
        const int worth_here = Worth(board, from, from);
        for (const POINT to : ChessBoard::Cells()) {
            if (!board.IsEmpty(to) || std::ranges::find(unreachable, to) != unreachable.end()) continue;
            const int gain = Worth(board, from, to) - worth_here;
            // The first possible move is taken even at a loss, and among equal gains the earliest
            // stays, so the same board gives the same move.
            if (best && gain <= best_gain) continue;
            best = {from, to};
            best_gain = gain;
        }
    }
    // Empty when no piece can move.
    return best;
}

const ChessBoard& ShownBoard() {
    // The cast to a reference throws std::bad_cast if another scene is showing.
    return dynamic_cast<VQScene::CSceneChessGame&>(*CVQPublic::GetScene().GetCurrScene()).Board();
}

engine::Point PlaceOf(Game& game, POINT cell) {
    return game.NodesOf<VQScene::ChessBoardView>().at(0)->toWorld(VQScene::ChessBoardView::CenterOf(cell));
}

void PlayChess(Game& game) {
    constexpr int kMostMoves = 500;
    // A box on top marks the end of the game.
    for (int moves = 0; !game.TopBox(); ++moves) {
        if (moves == kMostMoves) throw std::runtime_error("the board never ends");
        if (const std::optional<ChessMove> move = BestMove(ShownBoard())) {
            game.Touch(PlaceOf(game, move->from));
            game.Touch(PlaceOf(game, move->to));
        }
        // Lets 0.6 seconds of game time pass before the board is read again.
        for (int step = 0; step < 4; ++step) game.Step(0.15f);
    }
    game.Settle();
}

}  // namespace test
