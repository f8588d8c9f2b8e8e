// The reward centre: the day's income from the adventure, then the rewards that wait, claimed singly or all at once.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneDayReward : public CSceneMainBase, public VQUi::CVQTableViewDataSource {
public:
    using _REWARDDATA = VQMSG::GameReward;

    // What a row shows beside its amount.
    struct _SHOWITEM {
        std::vector<int> marks;  // The tags of the row's ready-made titles and notes that apply.
        std::string name;        // For a reward that has no such title.
        RewardOrDrop icon;
    };

    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnRecvReward(const VQMSG::MSG_S2C_REWARD& msg) override;
    int OnRecvGetPveDailyRewardR(const VQMSG::MSG_GET_PVE_DAILY_REWARD_R& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return row_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return RowCount(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    int OnRecvRepGetReward(const VQMSG::MSG_S2C_REP_GET_REWARD& msg);

    bool IsIncomeWaiting() const { return daily_income_ > 0; }
    size_t RowCount() const { return rewards_.size() + (IsIncomeWaiting() ? 1 : 0); }
    // A reward takes the place of one with the same reward id.
    void Hold(const _REWARDDATA& reward);
    void Reload();
    void ClaimAll();
    void GoBack();

    std::vector<_REWARDDATA> rewards_;
    int daily_income_ = 0;  // 0 when none waits.
    bool leaving_ = false;
    engine::Size row_size_;
    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Menu> menu_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
