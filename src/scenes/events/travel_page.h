// The hub's travel page. A run keeps the player on it, and ends with a box that sums up what the run brought in.
#pragma once

#include "scenes/events/activity_page.h"
#include "scenes/travel/travel_walk.h"

namespace VQScene {

class TravelPage : public ActivityPage {
public:
    explicit TravelPage(CSceneActivity& hub);

    bool IsBusy() const override { return walk_.IsRunning(); }
    void OnLeave() override { walk_.Leave(); }
    bool GetGameData(VQMSG::Frame frame) override { return walk_.Take(frame); }

private:
    void OnRunEnded();

    TravelWalk walk_;
    RewardList gains_;
};

}  // namespace VQScene
