// The hub's page of the daily first recharge: a box for each of fifteen days with a recharge, and four more along a
// bar for the total of such days.
#pragma once

#include "net/event_messages.h"
#include "scenes/events/activity_page.h"

namespace VQScene {

class FirstRechargePage : public ActivityPage {
public:
    explicit FirstRechargePage(CSceneActivity& hub);

    // Only watches: the hub counts the waiting boxes and tells of refusals.
    bool GetGameData(VQMSG::Frame frame) override;

private:
    void InitRewardBox();
    void ShowStates(const VQMSG::MSG_S2C_REP_GET_MRSC_INFO& msg);
    void ShowClaimed(const VQMSG::MSG_S2C_REP_GET_MRSC_REWARD& msg);
    void ShowState(const VQMSG::MrscBox& box);
    // Null when the page has no such box.
    engine::Node* FindBox(VQMSG::MrscBoxKind kind, int times) const;

    engine::Weak<engine::ProgressTimer> bar_;
};

}  // namespace VQScene
