// The reward reveal: a column of rewards that appear one after another and then leave likewise. When it ends, the
// player's next queued rewards get a box of their own; only the last box reports.
#pragma once

#include <vector>

#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"

namespace VQBox {
class VQShowRewardNode;
}

namespace VQScene {

class CVQShowRewardBox : public VQBox::CVQBox {
public:
    // What it reports once it has closed.
    enum class Mode {
        kPlain,   // kRewardsShown
        kEnergy,  // kEnergyRewardShown, with the parameter
        kSilent,
        kArena,  // kArenaRewardShown
    };

    static CVQShowRewardBox* Create() { return Make<CVQShowRewardBox>(); }

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kShowReward; }
    void SetMode(Mode mode, int parameter = 0);

    // Once the box has a parent and its delegate: add rewards and show them, or show the player's newest queued ones.
    // With nothing to show it ends at once.
    void AddReward(const RewardOrDrop& reward) { rewards_.push_back(reward); }
    void Show();
    void ShowPlayerRewardListFisrt();

protected:
    bool initLayer() override;

private:
    void OnAppearNext(int index);
    void OnDisappearNext(int index);
    void OnNodeAnimitionFinish(int index);
    void OnExit();
    void CenterColumn();

    RewardList rewards_;
    std::vector<engine::Weak<VQBox::VQShowRewardNode>> nodes_;
    engine::Weak<engine::Node> column_;
    Mode mode_ = Mode::kPlain;
    int parameter_ = 0;
};

}  // namespace VQScene
