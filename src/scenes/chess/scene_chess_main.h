// Where a chess level is chosen and started, and the way to the rules and to idle chess.
#pragma once

#include "scenes/chess/chess_level_strip.h"
#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

// Implements the data source and delegate interfaces of the rules' table itself, so the count,
// size and content of its cells come from this object and no separate adapter has to be kept alive
// beside it.
class CSceneChessMain : public CSceneMainBase, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;
    using CSceneMainBase::OnRecvQJInfo;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnKeyBack() override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    // Declaring this overload would hide the base's others of the same name; the using-declaration
    // above keeps them callable.
    int OnRecvQJInfo(const VQMSG::MSG_CHESS_SELECT_R& msg) override;

    // The pages of the rules.
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    void ShowSectionData(int level_id);
    bool IsChessEnough() const;
    void OnMenuItemStart();
    void OpenEntryBox();
    void EnableControls(bool enabled);
    void ShowRules(bool shown);

    void OfferGuides();
    void OfferGuide(engine::Node* parent, int overlay_tag, int task);
    void OnClickedBtnChess();

    // Weak handles do not keep their nodes alive, so either can be empty once the layout is gone.
    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> rules_;
    ChessLevelStrip strip_;
    // Stays 0 until a level has been selected.
    int selected_level_id_ = 0;
};

}  // namespace VQScene
