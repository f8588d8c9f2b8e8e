// The rules of the chess puzzle. A piece moves along free cells; four or more of a colour in a line vanish; a move that
// erases nothing brings new pieces from a limited supply. This class knows neither nodes nor points.
#pragma once

#include <array>
#include <vector>

#include "net/chess_messages.h"
#include "scenes/chess/path_full.h"

namespace VQScene {

class ChessBoard {
public:
    static constexpr int kSide = VQMSG::_QJ::kSide;
    static constexpr int kColours = VQMSG::_QJ::kColours;
    static constexpr int kShortestLine = 4;

    // A piece's number is its colour.
    enum class ChessType { kRed, kGreen, kYellow, kBlue, kPurple, kEmpty };
    enum class State { kGoingOn, kSupplyOut, kWon, kLost };
    // Copied from the level's row, since the table is read again after each win.
    struct Level {
        int target_points = 0;
        int pieces_per_drop = 0;
        int extra_moves = 0;
    };

    ChessBoard() : ChessBoard({}, {}) {}
    ChessBoard(const VQMSG::_QJ& record, Level level);
    VQMSG::_QJ Record() const;

    // Every cell, row by row from the bottom.
    static const std::array<POINT, kSide * kSide>& Cells();
    ChessType At(POINT cell) const { return cells_[cell.row][cell.column]; }
    bool IsEmpty(POINT cell) const { return At(cell) == ChessType::kEmpty; }
    size_t EmptyCount() const;
    const Level& GetLevel() const { return level_; }
    bool IsStarted() const { return record_.started != 0; }
    int Supply() const;
    int ExtraMovesLeft() const;
    const std::vector<ChessType>& NextPieces() const { return next_; }
    // Rises with every erased line, and starts over after a move that erases none.
    int Combo() const { return record_.combo; }
    void ResetCombo() { record_.combo = 1; }

    // The flood from a piece through the empty cells.
    CPathFull Reach(POINT from) const;
    // False, changing nothing, unless a piece can get from one to the other.
    bool Move(POINT from, POINT to);
    // Empties the lines through a cell, and returns their cells.
    std::vector<POINT> EraseAroundChess(POINT cell);
    void RandomNextRoundChess();
    // Puts the next pieces on random empty cells, and returns those.
    std::vector<POINT> DropChess();
    State Judge(int points) const;

private:
    ChessType& CellAt(POINT cell) { return cells_[cell.row][cell.column]; }

    VQMSG::_QJ record_;  // But for its cells.
    Level level_;
    std::array<std::array<ChessType, kSide>, kSide> cells_;
    std::vector<ChessType> next_;
};

}  // namespace VQScene
