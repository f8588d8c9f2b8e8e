/*
 * Checks ChessBoard on small positions drawn as text, with no scene, server or tables behind it.
 * RecordOf turns the rows into a saved record, a board is built from that record and a level, and
 * the tests then call its moves, erasures, drops and verdict directly. RecordOf starts the combo
 * at 1, so a raised combo reads 2.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/item_ids.h"
#include "scenes/chess/chess_board.h"

namespace VQScene {
namespace {

using State = ChessBoard::State;
using Rows = std::vector<std::string_view>;

// The first row is row 0. A digit is a piece, and "?" the id of something else.
VQMSG::_QJ RecordOf(const Rows& rows, int supply = 0) {
    VQMSG::_QJ record{.level_id = 1, .combo = 1, .started = 1, .supply = {supply}};
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const char mark = rows[row][column];
            // Cells are stored row by row: with a side of 7, row 1, column 2 is cell 9. A "?" lies
            // 15 characters after "0", so its id falls outside the piece colours the rows use.
            record.cells[row * ChessBoard::kSide + column] = mark == '.' ? 0 : item_id::kRedPiece + (mark - '0');
        }
    }
    return record;
}

constexpr ChessBoard::Level kLevel{.target_points = 100, .pieces_per_drop = 3, .extra_moves = 2};

TEST(ChessBoardTest, LinesOfFourOrMoreThroughThePieceVanish) {
    // The cross with both arms four long gives 7, since the shared piece counts once (4 + 4 - 1).
    // With a column of just three, the row alone goes. In the last case cells 5 to 8 adjoin in
    // storage but lie in two rows, so nothing vanishes.
    const struct {
        Rows rows;
        POINT piece;
        size_t erased;
    } cases[] = {
        {{"000."}, {1, 0}, 0},
        {{"0000"}, {1, 0}, 4},
        {{"0010000"}, {3, 0}, 4},
        {{"00?00"}, {1, 0}, 0},
        {{"2222222"}, {6, 0}, 7},
        {{"1", "1", "1", "1"}, {0, 3}, 4},
        {{"3", ".3", "..3", "...3"}, {2, 2}, 4},
        {{"...4", "..4", ".4", "4"}, {3, 0}, 4},
        {{".0", "0000", ".0", ".0"}, {1, 1}, 7},
        {{".0", "0000", ".0"}, {1, 1}, 4},
        {{".....00", "00"}, {6, 0}, 0},
    };
    for (const auto& [rows, piece, erased] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        ChessBoard board(RecordOf(rows), kLevel);
        const size_t empty_before = board.EmptyCount();
        EXPECT_EQ(board.EraseAroundChess(piece).size(), erased);
        EXPECT_EQ(board.EmptyCount(), empty_before + erased);
        EXPECT_EQ(board.Combo(), erased > 0 ? 2 : 1);
    }
}

TEST(ChessBoardTest, APieceTakesTheShortestWayThroughEmptyCells) {
    ChessBoard board(RecordOf({"01.", ".1", "..."}), kLevel);
    // The path is listed from the destination back to the start, with both ends included.
    EXPECT_THAT(board.Reach({0, 0}).GetEndPath({2, 0}),
                testing::ElementsAre(POINT{2, 0}, POINT{2, 1}, POINT{2, 2}, POINT{1, 2}, POINT{0, 2}, POINT{0, 1},
                                     POINT{0, 0}));
    EXPECT_FALSE(board.Move({0, 0}, {1, 0}));
    EXPECT_TRUE(board.Move({0, 0}, {2, 0}));

    // The only empty cell touches the start by its corner, and a piece takes no diagonal steps.
    ChessBoard walled(RecordOf({"01", "1."}), kLevel);
    EXPECT_EQ(walled.Reach({0, 0}).GetNoEnd().size(), walled.EmptyCount());
    EXPECT_FALSE(walled.Move({0, 0}, {1, 1}));
}

TEST(ChessBoardTest, EndsByPointsAFullBoardOrTheLastMove) {
    const Rows full(ChessBoard::kSide, "0123401");
    EXPECT_EQ(ChessBoard(RecordOf(full, 5), kLevel).Judge(100), State::kWon);
    // Points are judged before the full board: 100 wins on the same position that 99 loses.
    EXPECT_EQ(ChessBoard(RecordOf(full, 5), kLevel).Judge(99), State::kLost);
    EXPECT_EQ(ChessBoard(RecordOf({}, 5), kLevel).Judge(0), State::kGoingOn);
    EXPECT_EQ(ChessBoard(RecordOf({}, 0), kLevel).Judge(0), State::kLost);  // No piece to move, nor one to come.
    EXPECT_EQ(ChessBoard(RecordOf({}, 5), {.pieces_per_drop = 3}).Judge(0), State::kWon);  // A level without a target.

    // An allowance of 0 still grants one move once the supply is out, the same as an allowance of
    // 1.
    for (const auto& [allowed, losing_move] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
        ChessBoard board(RecordOf({"0"}), {.target_points = 100, .extra_moves = allowed});
        for (int move = 1; move <= losing_move; ++move) {
            EXPECT_EQ(board.Judge(0), State::kSupplyOut);
            board.Move({move - 1, 0}, {move, 0});
        }
        EXPECT_EQ(board.Judge(0), State::kLost) << allowed;
    }
}

TEST(ChessBoardTest, DropsTakeFromTheSupplyUntilItIsOut) {
    ChessBoard board(RecordOf({}, 4), kLevel);
    board.RandomNextRoundChess();
    // Four pieces at three a drop come as 3, 1 and 0. One call of RandomNextRoundChess before the
    // first drop is enough for them all.
    for (const size_t dropped : {3, 1, 0}) EXPECT_EQ(board.DropChess().size(), dropped);
    EXPECT_EQ(std::ranges::count(board.Record().cells, item_id::kRedPiece), 4);
    EXPECT_EQ(board.Supply(), 0);
}

TEST(ChessBoardTest, AnAbsurdSupplyIsHarmless) {
    VQMSG::_QJ record = RecordOf({});
    // The positive entries add up to more than an int holds, and two entries are negative. The
    // drop must still stop at the number of cells.
    record.supply = {INT_MAX, INT_MIN, INT_MAX, -1, INT_MAX};
    ChessBoard board(record, {.target_points = 1, .pieces_per_drop = INT_MAX});
    board.RandomNextRoundChess();
    EXPECT_EQ(board.DropChess().size(), ChessBoard::Cells().size());
}

}  // namespace
}  // namespace VQScene
