// Finds which cells of a grid can be reached from one of them, and the shortest way to each.
#pragma once

#include <optional>
#include <vector>

struct POINT {
    bool operator==(const POINT&) const = default;

    int column = 0;
    int row = 0;
};

class CPathFull {
public:
    // All clear.
    void Init(int width, int height);
    bool IsFlow(POINT cell) const {
        return cell.column < 0 || cell.column >= width_ || cell.row < 0 || cell.row >= height_;
    }
    // What lies outside the grid counts as blocked.
    bool IsBlock(POINT cell) const { return IsFlow(cell) || blocked_[IndexOf(cell)]; }
    void SetBlock(POINT cell);

    // Floods the free cells from `start`, blocking each as it is reached.
    void Begin(POINT start);
    // The free cells that the flood did not reach, column by column.
    std::vector<POINT> GetNoEnd() const;
    // From `end` back to the start; empty when the flood did not reach it.
    std::vector<POINT> GetEndPath(POINT end) const;
    void ClearFPath() { reached_.clear(); }

private:
    struct _PT {
        POINT cell;
        std::optional<size_t> parent;
    };

    size_t IndexOf(POINT cell) const { return cell.column + cell.row * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<bool> blocked_;
    std::vector<_PT> reached_;  // Nearest first.
};
