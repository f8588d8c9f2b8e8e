// What the ranking match, the foes and the exchange share: three tabs over a list, below the player's standing.
#pragma once

#include "scenes/core/scene_base.h"
#include "ui/boxes/reward_box.h"
#include "ui/views/table_view.h"

namespace VQScene {

namespace arena_tag {
constexpr int kMatchTab = 100;
constexpr int kFoesTab = 101;
constexpr int kExchangeTab = 102;
constexpr int kStanding = 601;
constexpr int kGuide = 1020;
constexpr int kOwnRank = 400;  // In the standing.
}  // namespace arena_tag

class CSceneAthleticsJhpwBase : public CSceneBase, public VQUi::CVQTableViewDataSource {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    virtual int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R& gain) = 0;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {570, 180}; }

protected:
    engine::Node* Root() const { return root_; }
    // Null between `Leave` and `Enter`.
    VQUi::CVQTableView* Table() const { return table_; }
    void ReloadTable();

    // Opens the boxes for a gain's cards and for several books, and returns what is left to be listed.
    RewardList OpenObtainedBoxes(const VQMSG::MSG_GET_DATA_R& gain);
    void ShowRewards(const RewardList& rewards, CVQShowRewardBox::Mode mode);

private:
    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
