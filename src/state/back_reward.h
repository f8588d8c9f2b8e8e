// The rewards that wait in the reward centre, by their key.
#pragma once

#include "net/event_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackReward : public CBackBase {
public:
    int OnRecvReward(const VQMSG::MSG_S2C_REWARD& msg) {
        rewards_.insert_or_assign(msg.reward.key, msg.reward);
        return 1;
    }
    int OnRecvRepGetReward(const VQMSG::MSG_S2C_REP_GET_REWARD& msg) {
        if (msg.result == VQMSG::kSuccess) rewards_.erase(msg.reward.key);
        return 1;
    }

    const std::map<int, VQMSG::GameReward>& GetMapData() const { return rewards_; }

private:
    std::map<int, VQMSG::GameReward> rewards_;
};

}  // namespace VQBack
