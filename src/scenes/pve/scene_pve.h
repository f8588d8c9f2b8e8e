// The world map: pages of six slots, each a chapter or a special place such as a tower, and a visitor for each page.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQData {
struct ActionModuleRow;
}

namespace VQScene {

// What the special slot with this key leads to; null for a chapter and for a slot that is shut.
const VQData::ActionModuleRow* ModuleOfSlot(int key);
// Enters the chess levels, the activities or the travel board. A tower is entered from the map only.
void EnterModule(const VQData::ActionModuleRow& module);

class CScenePve : public CSceneMainBase, public VQUi::CVQTableViewDataSource, public VQUi::CVQScrollViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvEnterTowerR(const VQMSG::MSG_S2C_REP_ENTRY_TOWER& msg) override;
    int OnRecvTowerFightResetR(const VQMSG::MSG_S2C_REP_TOWER_FIGHT_RESET_CD& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView& table) override { return table.getViewSize(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int page) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;

private:
    void initViewPos(int page);
    void ShowSlot(engine::Node* page, int slot, int key);

    void OnClickedZj(int key);
    void OnClickedTower(int key, int tower_id);
    void OnClickedVisitor(int page);
    void BeginTowerRun();

    void OnClickedBtnChapter();
    void OnClickedBtnChess();
    void OnClickedSkipGuide();

    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Node> first_page_;
    engine::Weak<VQUi::CVQTableView> table_;
    enter::Tower tower_;  // The one last touched.
};

}  // namespace VQScene
