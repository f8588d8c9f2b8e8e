// The two boxes of travel, which the travel screen shares with the activity hub's travel page.
#pragma once

#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"

namespace VQBox {

// What can be found at a place of the ring. A touch anywhere closes it.
class CVQBoxTravelReward : public CVQBox {
public:
    static CVQBoxTravelReward* Create(int place) { return Make<CVQBoxTravelReward>(place); }
    explicit CVQBoxTravelReward(int place) : place_(place) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kTravelReward; }

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override { exit(); }

private:
    int place_;
};

}  // namespace VQBox

namespace VQScene {

// What a run has brought in: silver, experience, inner energy and chess pieces. Once it has unrolled, a touch closes
// it, and it reports `kTravelRewardClosed`.
class CSceneTravel_Reward : public VQBox::CVQBox {
public:
    static CSceneTravel_Reward* Create() { return Make<CSceneTravel_Reward>(); }

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kShowReward; }

    // Once the box has a parent and its delegate: add rewards, then show them. Rewards of one kind add up.
    void AddReward(const RewardList& rewards);
    void Show();

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override;

private:
    void FillLabels();

    RewardList rewards_;
    bool unrolled_ = false;
};

}  // namespace VQScene
