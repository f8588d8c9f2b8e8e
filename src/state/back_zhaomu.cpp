/*
 * Copies the recruit messages into the player record and looks there for a waiting reward. Both
 * messages carry the level and the points; one adds the recruits, the other the reward flags.
 */
#include "state/back_zhaomu.h"

namespace VQBack {

int CBackZhaoMu::OnRecvZMInfoR(const VQMSG::MSG_UPDATE_ZM_R& msg) {
    VQMSG::_DBINFO& info = GetUserInfo();
    info.recruit_level = msg.recruit_level;
    info.recruit_points = msg.recruit_points;
    info.recruits = msg.recruits;
    return 1;
}

int CBackZhaoMu::OnRecvRecruitRewardInfo(const VQMSG::MSG_RECRUIT_REWARD_INFO& msg) {
    VQMSG::_DBINFO& info = GetUserInfo();
    info.recruit_level = msg.recruit_level;
    info.recruit_points = msg.recruit_points;
    info.recruit_rewards = msg.recruit_rewards;
    return 1;
}

bool CBackZhaoMu::CanGetRecruitReward() const {
    const VQMSG::_DBINFO& info = GetUserInfo();
    // The clamp keeps first() within the flags. Level 3 checks flags 0 to 2; level 0 or below
    // checks none and gives false.
    const int reached = std::clamp<int>(info.recruit_level, 0, VQMSG::kRecruitRewards);
    return std::ranges::any_of(std::span(info.recruit_rewards).first(reached), [](int flag) { return flag > 0; });
}

}  // namespace VQBack
