/*
 * Keeps the cells, the supply of each colour and the counters of one puzzle, starting from a saved
 * record and writing back to one. A caller moves a piece, erases around where it landed, drops new
 * pieces if nothing vanished, and asks Judge how things stand. The next pieces are drawn ahead so
 * that they can be shown. The constructor does not draw them, so RandomNextRoundChess must run
 * before the first DropChess, which otherwise drops nothing; later drops draw their own
 * successors.
 */
#include "scenes/chess/chess_board.h"

#include <numeric>

#include "data/item_ids.h"
#include "data/saturate.h"
#include "lib/random.h"

namespace VQScene {
namespace {

// Far above any level's, and few enough to shuffle before every drop.
constexpr int kMostSupplyOfAColour = 10'000;

template <class T>
void Shuffle(std::vector<T>& things) {
    // A Fisher-Yates shuffle: each thing changes places with one at or before its own place,
    // possibly itself.
    for (int k = 1; k < std::ssize(things); ++k) std::swap(things[k], things[VQLib::Random().Below(k + 1)]);
}

bool IsOnBoard(POINT cell) {
    return std::min(cell.column, cell.row) >= 0 && std::max(cell.column, cell.row) < ChessBoard::kSide;
}

}  // namespace

ChessBoard::ChessBoard(const VQMSG::_QJ& record, Level level) : record_(record), level_(level) {
    // A negative count would turn into a huge size when RandomNextRoundChess inserts that many
    // pieces, and the upper limit keeps the sum in Supply small.
    for (auto& supply : record_.supply) supply = std::clamp<int>(supply, 0, kMostSupplyOfAColour);
    for (size_t i = 0; i < Cells().size(); ++i) {
        // An id that is no piece's is not found, which gives the number after the last colour: empty.
        const auto piece = std::ranges::find(item_id::kChessPieces, record.cells[i].Get());
        CellAt(Cells()[i]) = static_cast<ChessType>(piece - item_id::kChessPieces.begin());
    }
}

VQMSG::_QJ ChessBoard::Record() const {
    // The copy brings the supply and the counters up to date, but its cells are still those of the
    // start, so all of them are overwritten from cells_.
    VQMSG::_QJ record = record_;
    for (size_t i = 0; i < Cells().size(); ++i) {
        const POINT cell = Cells()[i];
        record.cells[i] = IsEmpty(cell) ? 0 : item_id::kChessPieces[static_cast<size_t>(At(cell))];
    }
    return record;
}

const std::array<POINT, ChessBoard::kSide * ChessBoard::kSide>& ChessBoard::Cells() {
    static constexpr auto kCells = [] {
        std::array<POINT, kSide * kSide> cells;
        // The column runs fastest: index kSide + 2 is column 2 of row 1. The record's cells are in
        // this order, so changing it would scramble saved boards.
        for (int i = 0; i < kSide * kSide; ++i) cells[i] = {i % kSide, i / kSide};
        return cells;
    }();
    return kCells;
}

size_t ChessBoard::EmptyCount() const {
    return std::ranges::count_if(Cells(), [this](POINT cell) { return IsEmpty(cell); });
}

int ChessBoard::Supply() const {
    return std::accumulate(record_.supply.begin(), record_.supply.end(), 0);
}

int ChessBoard::ExtraMovesLeft() const {
    // A level grants at least one extra move, even if its row says 0. The subtraction is in 64
    // bits so that it cannot overflow, and overspending gives 0: 3 granted and 5 used leaves 0,
    // not -2.
    return VQData::Saturate(std::max<int64_t>(0, int64_t{std::max(level_.extra_moves, 1)} - record_.extra_moves));
}

CPathFull ChessBoard::Reach(POINT from) const {
    CPathFull finder;
    finder.Init(kSide, kSide);
    for (const POINT cell : Cells()) {
        if (!IsEmpty(cell)) finder.SetBlock(cell);
    }
    finder.Begin(from);
    return finder;
}

bool ChessBoard::Move(POINT from, POINT to) {
    // An empty path means that the target cannot be reached. Moving a piece onto its own cell
    // fails too, as that cell is not empty.
    if (IsEmpty(from) || !IsEmpty(to) || Reach(from).GetEndPath(to).empty()) return false;
    std::swap(CellAt(from), CellAt(to));
    // Moves are counted only once the supply is used up; before that they are free.
    if (Supply() == 0) {
        record_.extra_moves = VQData::Sum(record_.extra_moves, 1);
        record_.started = 1;
    }
    return true;
}

std::vector<POINT> ChessBoard::EraseAroundChess(POINT cell) {
    if (IsEmpty(cell)) return {};
    std::vector<POINT> erased{cell};
    // Each direction is walked both ways from the cell, which is itself left out of `line`, hence
    // the + 1. Three matches across and three down erase 1 + 3 + 3 = 7 cells, none listed twice.
    // Nothing is emptied until all four directions are done, since they compare with the cell's
    // colour.
    for (const POINT direction : {POINT{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        std::vector<POINT> line;
        for (const int side : {-1, 1}) {
            for (POINT at = cell;;) {
                at = {at.column + side * direction.column, at.row + side * direction.row};
                if (!IsOnBoard(at) || At(at) != At(cell)) break;
                line.push_back(at);
            }
        }
        if (std::ssize(line) + 1 >= kShortestLine) erased.insert(erased.end(), line.begin(), line.end());
    }
    if (erased.size() == 1) return {};

    for (const POINT at : erased) CellAt(at) = ChessType::kEmpty;
    record_.combo = VQData::Sum(record_.combo, 1);
    return erased;
}

void ChessBoard::RandomNextRoundChess() {
    next_.clear();
    // Lists every piece left, shuffles, and keeps the first few. A colour thus comes up in
    // proportion to its supply and never more often than it has pieces: with 3 red and 1 blue, a
    // single piece is red three times in four.
    for (int colour = 0; colour < kColours; ++colour) {
        next_.insert(next_.end(), record_.supply[colour].Get(), static_cast<ChessType>(colour));
    }
    Shuffle(next_);
    next_.resize(std::clamp(level_.pieces_per_drop, 0, Supply()));
}

std::vector<POINT> ChessBoard::DropChess() {
    std::vector<POINT> cells;
    std::ranges::copy_if(Cells(), std::back_inserter(cells), [this](POINT cell) { return IsEmpty(cell); });
    if (cells.empty() || next_.empty()) return {};

    Shuffle(cells);
    // Pieces that find no room are not taken from the supply. With three next pieces and two empty
    // cells, two are placed and the third stays in stock.
    cells.resize(std::min(cells.size(), next_.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        CellAt(cells[i]) = next_[i];
        record_.supply[static_cast<size_t>(next_[i])] -= 1;
    }
    // Only after the supply has been reduced, or pieces just placed could be drawn again.
    RandomNextRoundChess();
    record_.started = 1;
    return cells;
}

// The order decides. Enough points win even on a full board, and a full board loses whatever the
// supply. With no supply left, play can go on only if there is an extra move and a piece to move.
ChessBoard::State ChessBoard::Judge(int points) const {
    if (points >= level_.target_points) return State::kWon;
    if (EmptyCount() == 0) return State::kLost;
    if (Supply() > 0) return State::kGoingOn;
    const bool can_move = ExtraMovesLeft() > 0 && EmptyCount() < Cells().size();
    return can_move ? State::kSupplyOut : State::kLost;
}

}  // namespace VQScene
