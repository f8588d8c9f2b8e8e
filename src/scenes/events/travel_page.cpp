/*
 * Hosts a travel walk, which reports back through three callbacks. They block the hub's bottom
 * touches during a run, gather its gains, and at the end lift the block and show the gains in one
 * box.
 */
#include "scenes/events/travel_page.h"

#include "scenes/events/scene_activity.h"
#include "scenes/travel/travel_boxes.h"

namespace VQScene {

TravelPage::TravelPage(CSceneActivity& hub) : ActivityPage(hub, "travelLayer1"), walk_(hub) {
    walk_.Enter(Root(),
                {.on_start = [this] { Hub().SetBottomTouchEnable(false); },
                 .on_gains = [this](const RewardList& more) { gains_.insert(gains_.end(), more.begin(), more.end()); },
                 .on_end = [this] { OnRunEnded(); }},
                hub.BoxLayer());
}

void TravelPage::OnRunEnded() {
    Hub().SetBottomTouchEnable(true);
    // Empties gains_ as it reads it, so the next run starts its sum from nothing, even if the box
    // does not open.
    const RewardList gains = std::exchange(gains_, {});
    if (auto* summary = VQBox::Open(CSceneTravel_Reward::Create(), Hub().BoxLayer(), &Hub())) {
        summary->AddReward(gains);
        summary->Show();
    }
}

}  // namespace VQScene
