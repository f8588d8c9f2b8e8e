/*
 * Turns the state of a chess board into nodes and finds the cell under a finger. The constructor
 * gives each cell three layouts, for its piece, path dots and cursor, and from then on Show only
 * switches their children on and off, so it can be called after any change. The effects of a line
 * are separate nodes that remove themselves when done. The view keeps no game state: board,
 * selection and hidden pieces are passed in each time.
 */
#include "scenes/chess/chess_board_view.h"

namespace VQScene {

using namespace engine;

namespace {

namespace tag {
// In a cell's piece layout.
constexpr int kFirstPiece = 200;
// Follows the five colours, 200 to 204, so it is also the number that an empty cell would give as
// a piece.
constexpr int kSelected = 205;
constexpr int kUnreachable = 206;
// In its dots and its cursor.
constexpr int kFirstDot = 100;
constexpr int kFirstLandingCursor = 100;
constexpr int kFirstPlainCursor = 200;
}  // namespace tag

enum ZOrder { kPieces, kDots, kCursors, kEffects };

constexpr float kFirstCenter = 48;
constexpr float kPitch = 90;
constexpr int kNoChild = 0;
constexpr size_t kLargestErase = 8;
constexpr size_t kShortestChain = 5;
constexpr size_t kLargestChain = 14;
constexpr int kEffectFrames = 7;

bool Holds(std::span<const POINT> cells, POINT cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// Of the children for the five colours from `first` on, shows only the one with the tag `shown`.
void ShowOneOf(Node* parent, int first, int shown) {
    // SetColor gets the child's place counted from 1: tag 202 in a group from 200 is 3. kNoChild
    // gives -199, which is no child's place, so the whole group is hidden.
    VQUi::CUiHelper::SetColor(parent, first, first + ChessBoard::kColours - 1, shown - first + 1);
}

}  // namespace

ChessBoardView::ChessBoardView() {
    for (const POINT cell : ChessBoard::Cells()) {
        UiOf(cell) = {AddPart("dragonPlayItemLayer", cell, kPieces), AddPart("dragonPlayItemLayer2", cell, kDots),
                      AddPart("dragonPlayItemLayer1", cell, kCursors)};
    }
}

Node* ChessBoardView::AddPart(std::string_view layout, POINT cell, int z_order) {
    Node* part = GetLYOINode(layout);
    // Without its layout the part stays null in the cell's _UIDATA.
    if (!part) return nullptr;
    part->setAnchor({0.5, 0.5});
    part->setIgnoresAnchor(false);
    part->setPosition(CenterOf(cell));
    addChild(part, z_order);
    return part;
}

Point ChessBoardView::CenterOf(POINT cell) {
    // In this view's own coordinates: column 3 is centred at 48 + 3 * 90 = 318.
    return {kFirstCenter + kPitch * cell.column, kFirstCenter + kPitch * cell.row};
}

std::optional<POINT> ChessBoardView::CellAt(Point world) const {
    const Point local = toLocal(world);
    for (const POINT cell : ChessBoard::Cells()) {
        const Point off = local - CenterOf(cell);
        // Half a pitch each way leaves no gaps between cells. The point (100, 50) is 38 and 2 away
        // from the centre of column 1, row 0, so it is in that cell. On a shared border the cell
        // that comes first in Cells() wins.
        if (std::max(std::abs(off.x), std::abs(off.y)) <= kPitch / 2) return cell;
    }
    return std::nullopt;
}

void ChessBoardView::Show(const ChessBoard& board, const std::optional<ChessSelection>& selection,
                          std::span<const POINT> waiting) {
    // The colour of the held piece, which the dots and the cursor take on. The 0 without a
    // selection is never shown, as both are then hidden.
    const int held = selection ? static_cast<int>(board.At(selection->piece)) : 0;
    for (const POINT cell : ChessBoard::Cells()) {
        const _UIDATA& ui = UiOf(cell);
        const bool empty = board.IsEmpty(cell);
        const bool selected = selection && selection->piece == cell;
        const bool unreachable = selection && Holds(selection->unreachable, cell);
        const bool has_cursor = selection && (selected || selection->hovered == cell);

        const int piece = tag::kFirstPiece + static_cast<int>(board.At(cell));
        // The check for an empty cell is needed: kEmpty is 5, and 200 + 5 is the tag of the
        // selected mark.
        ShowOneOf(ui.piece, tag::kFirstPiece, empty || Holds(waiting, cell) ? kNoChild : piece);
        VisableNode(ui.piece, tag::kSelected, selected);
        VisableNode(ui.piece, tag::kUnreachable, unreachable);

        const bool on_path = selection && empty && Holds(selection->path, cell);
        ShowOneOf(ui.dots, tag::kFirstDot, on_path ? tag::kFirstDot + held : kNoChild);
        // The landing cursor marks an empty cell within reach; others, the piece's own among them,
        // get the plain one. For a blue piece, colour 3, that is tag 103 or 203.
        const int cursor = (empty && !unreachable ? tag::kFirstLandingCursor : tag::kFirstPlainCursor) + held;
        // Both groups are set, so that the cursor of one kind goes out when the other comes on.
        // The chosen tag lies outside the other group, which hides all of that one.
        for (const int first : {tag::kFirstLandingCursor, tag::kFirstPlainCursor}) {
            ShowOneOf(ui.cursor, first, has_cursor ? cursor : kNoChild);
        }
    }
}

ActionPtr ChessBoardView::AppearAction(POINT cell) {
    // Jumps to 1.8 times the size almost at once, then shrinks to normal. The action is only
    // returned here, and it is up to the caller to run it.
    return act::on(UiOf(cell).piece, act::sequence({act::scaleTo(0.01f, 1.8f), act::scaleTo(0.1f, 1)}));
}

void ChessBoardView::PlayOnce(const std::string& sheet, float delay, Point place) {
    const VQUi::FrameAnim effect = GetFrameAnimAction(sheet, {.delay = delay, .count = kEffectFrames});
    if (!effect.sprite) return;
    effect.sprite->setPosition(place);
    addChild(effect.sprite, kEffects);
    // The sprite goes away in the last step of its own sequence, so nobody has to keep track of
    // it.
    effect.sprite->runAction(act::sequence({effect.action, act::removeSelf()}));
}

// Sheets exist for a limited range of sizes, so the count is capped. Ten cells play sheet 8 on
// each cell and chain sheet 10 in the middle; four cells play sheet 4 and no chain.
void ChessBoardView::ShowErased(std::span<const POINT> cells, Point goal) {
    const size_t count = cells.size();
    for (const POINT cell : cells) {
        PlayOnce(VQLib::Format("data/scene/images/skills/qj-show%d.plist", std::min(count, kLargestErase)), 0.1f,
                 CenterOf(cell));
        if (Node* spark = AddPart("dragonEffectLayer", cell, kEffects)) {
            // The spark is a child of this view, so `goal` must be in the view's coordinates, not
            // in the world's.
            spark->runAction(act::sequence({act::moveTo(1, goal), act::removeSelf()}));
        }
    }
    if (count < kShortestChain) return;
    PlayOnce(VQLib::Format("data/scene/images/skills/qj-lj%d.plist", std::min(count, kLargestChain)), 0.15f,
             CenterOf({ChessBoard::kSide / 2, ChessBoard::kSide / 2}));
}

}  // namespace VQScene
