// Draws a chess board: its pieces, the marks around the piece that the player holds, and the effects of a line.
#pragma once

#include <optional>
#include <span>

#include "scenes/chess/chess_board.h"
#include "ui/ui_helper.h"

namespace VQScene {

// The piece that the player has picked up.
struct ChessSelection {
    POINT piece;
    std::vector<POINT> unreachable;
    std::optional<POINT> hovered;  // While a finger drags it.
    std::vector<POINT> path;
};

class ChessBoardView : public engine::Node, VQUi::CUiHelper {
public:
    ChessBoardView();

    static engine::Point CenterOf(POINT cell);
    std::optional<POINT> CellAt(engine::Point world) const;

    // The pieces at `waiting` have been dropped, and are not shown yet.
    void Show(const ChessBoard& board, const std::optional<ChessSelection>& selection, std::span<const POINT> waiting);
    engine::ActionPtr AppearAction(POINT cell);
    // The sparks fly to `goal`.
    void ShowErased(std::span<const POINT> cells, engine::Point goal);

private:
    struct _UIDATA {
        engine::Weak<engine::Node> piece;
        engine::Weak<engine::Node> dots;
        engine::Weak<engine::Node> cursor;
    };

    _UIDATA& UiOf(POINT cell) { return cells_[cell.row][cell.column]; }
    engine::Node* AddPart(std::string_view layout, POINT cell, int z_order);
    void PlayOnce(const std::string& sheet, float delay, engine::Point place);

    std::array<std::array<_UIDATA, ChessBoard::kSide>, ChessBoard::kSide> cells_;
};

}  // namespace VQScene
