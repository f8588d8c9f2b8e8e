// The chess rank list and the chess shop. They have nothing to show yet, and no screen leads to them.
#pragma once

#include "scenes/core/scene_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class ChessShell : public CSceneBase {
public:
    using CSceneBase::CSceneBase;
    int OnKeyBack() override;

protected:
    // Also wires the layout's back button.
    engine::Node* AddShell(std::string_view layout);
};

class CSceneChessRank : public ChessShell, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    using ChessShell::ChessShell;
    int Enter(const EnterData& data) override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
};

class CSceneChessShop : public ChessShell {
public:
    using ChessShell::ChessShell;
    int Enter(const EnterData& data) override;
};

}  // namespace VQScene
