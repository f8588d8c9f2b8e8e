// The arena's entrance: four placards, of which the first leads to the ranking match.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

// The scene is its own delegate and data source, so the table asks it for the size, number and
// content of the rows.
class CSceneAthleticsMain : public CSceneMainBase,
                            public VQUi::CVQTableViewDelegate,
                            public VQUi::CVQTableViewDataSource {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnRecvAddPvpR(const VQMSG::MSG_FIGHT_ADD_PVP_R& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {600, 180}; }
    // Tied to the layouts: the row index plus one picks the name, so rows 0 to 3 need
    // athleticsNewItemLayer1 to athleticsNewItemLayer4.
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return 4; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    void ShowRank() const;

    engine::Weak<engine::Node> match_placard_;
};

}  // namespace VQScene
