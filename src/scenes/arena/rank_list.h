// The hundred best of the arena. The server sends their ranks first, and then each one's name and level.
#pragma once

#include <vector>

#include "scenes/battle/fight_host.h"
#include "scenes/core/scene_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

// The frame of a rank list, with the player's own line.
class CSceneAthleticsPaihangBase : public CSceneBase, public VQUi::CVQTableViewDataSource {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Update() override;

protected:
    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;

private:
    void ShowOwnLine() const;
};

class CSceneAthleticsPaihangPws : public CSceneAthleticsPaihangBase {
public:
    using CSceneAthleticsPaihangBase::CSceneAthleticsPaihangBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnRecvAddPvpR(const VQMSG::MSG_FIGHT_ADD_PVP_R& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {550, 108}; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return places_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

    // Forgets the fight that is shown.
    void LeaveFight() { fight_.Enter(root_); }

private:
    struct Place {
        VQMSG::RankEntry entry;
        VQMSG::MSG_FIGHT_RANK_PLAYER_R player;  // Empty until it arrives.
    };

    int OnRecvRankR(const VQMSG::MSG_FIGHT_GET_RANK_R& msg);
    int OnRecvRankPlayerR(const VQMSG::MSG_FIGHT_RANK_PLAYER_R& msg);
    void OnClickedBtnFight(int player_id);

    std::vector<Place> places_;
    FightHost fight_{*this, FightHost::Kind::kArena};
};

}  // namespace VQScene
