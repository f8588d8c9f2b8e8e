// The travel board: the player pays for moves round a ring of places, and a log lists what each place gave.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "scenes/travel/travel_walk.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneTravel : public CSceneMainBase, public VQUi::CVQTableViewDataSource {
public:
    using Reward = RewardOrDrop;
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int OnGameData(VQMSG::Frame frame) override;
    // The walk has taken the gains of travel, and no others are shown here.
    int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R&) override { return 1; }

    engine::Size cellSizeForTable(VQUi::CVQTableView& table) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView& table) override;

private:
    void AddToLog(const RewardList& gains);

    TravelWalk walk_{*this};
    std::vector<Reward> log_;
    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
