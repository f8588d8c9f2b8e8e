/*
 * Sets up two chess screens on a common base, which adds the layout and sends both the back button
 * and the back key to the main chess screen.
 */
#include "scenes/chess/chess_shells.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kBackMenu = 10010;
constexpr int kBack = 10010100;
constexpr int kList = 500;
}  // namespace tag

constexpr std::string_view kRowLayout = "dragonRankItemLayer";
constexpr size_t kRows = 3;

}  // namespace

int ChessShell::OnKeyBack() {
    EnterSceneChessMain();
    return 1;
}

engine::Node* ChessShell::AddShell(std::string_view layout) {
    engine::Node* root = AddLayout(layout);
    InitMenuItemEx(Child(root, {tag::kMenu, tag::kBackMenu}), tag::kBack, EnterSceneChessMain);
    return root;
}

int CSceneChessRank::Enter(const EnterData& data) {
    ChessShell::Enter(data);
    // The layout has to be added first, since the table takes its place at a node inside it. The
    // reload then asks this scene for its rows.
    VQUi::PlaceTable(AddShell("dragonRankLayer"), tag::kList, this)->reloadData();
    return 1;
}

size_t CSceneChessRank::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return kRows;
}

engine::Size CSceneChessRank::cellSizeForTable(VQUi::CVQTableView&) {
    return GetLYOISize(kRowLayout);
}

// The index is not used: the rows are alike, each the bare layout.
engine::TableCell* CSceneChessRank::tableCellAtIndex(VQUi::CVQTableView& table, int) {
    return table.CellWithLayout(kRowLayout);
}

int CSceneChessShop::Enter(const EnterData& data) {
    ChessShell::Enter(data);
    AddShell("dragonPropsLayer");
    return 1;
}

}  // namespace VQScene
