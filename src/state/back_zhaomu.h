// Recruitment. Its counters are kept in the player record.
#pragma once

#include "net/card_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackZhaoMu : public CBackBase {
public:
    int OnRecvZMInfoR(const VQMSG::MSG_UPDATE_ZM_R& msg);
    int OnRecvRecruitRewardInfo(const VQMSG::MSG_RECRUIT_REWARD_INFO& msg);

    // Whether the reward of a recruit level that the player has reached still waits.
    bool CanGetRecruitReward() const;
};

}  // namespace VQBack
