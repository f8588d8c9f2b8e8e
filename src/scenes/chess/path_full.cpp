/*
 * Runs a breadth-first flood over a grid and keeps the reached cells in the order they were found.
 * Init comes first, then SetBlock for the obstacles, then Begin; the queries read what the flood
 * left behind.
 */
#include "scenes/chess/path_full.h"

#include <algorithm>

void CPathFull::Init(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    blocked_.assign(width_ * height_, false);
    ClearFPath();
}

void CPathFull::SetBlock(POINT cell) {
    if (!IsFlow(cell)) blocked_[IndexOf(cell)] = true;
}

void CPathFull::Begin(POINT start) {
    if (IsFlow(start)) return;
    SetBlock(start);
    reached_ = {{start}};
    for (size_t parent = 0; parent < reached_.size(); ++parent) {
        // The cell is copied out, because `push_back` below may move the vector's storage.
        const auto [column, row] = reached_[parent].cell;
        for (const POINT next : {POINT{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
            if (IsBlock(next)) continue;
            SetBlock(next);
            reached_.push_back({next, parent});
        }
    }
}

std::vector<POINT> CPathFull::GetNoEnd() const {
    std::vector<POINT> cells;
    for (int column = 0; column < width_; ++column) {
        for (int row = 0; row < height_; ++row) {
            if (!IsBlock({column, row})) cells.push_back({column, row});
        }
    }
    return cells;
}

std::vector<POINT> CPathFull::GetEndPath(POINT end) const {
    const auto found = std::ranges::find(reached_, end, &_PT::cell);
    std::vector<POINT> path;
    if (found == reached_.end()) return path;
    // Follows the parent indices. A flood from (0,0) to (2,0) on a clear grid gives (2,0), (1,0),
    // (0,0); the start has no parent and ends the walk.
    for (std::optional<size_t> at = found - reached_.begin(); at; at = reached_[*at].parent) {
        path.push_back(reached_[*at].cell);
    }
    return path;
}
