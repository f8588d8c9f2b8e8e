// The player's way through the adventure: a record for every stage passed, the rewards taken in each section, and the
// pages of the world map on which a reward waits.
#pragma once

#include <set>

#include "net/pve_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackGKInfo : public RecordModel<VQMSG::_GK> {
public:
    int OnRecvGKIdR(const VQMSG::MSG_UPDATE_GKID_R& msg);
    int OnRecvGKInfoR(const VQMSG::MSG_UPDATE_GKINFO_R& msg);
    int OnRecvSectionInfo(const VQMSG::MSG_SECTION_INFO& msg);
    int OnRecvGetPveDailyRewardR(const VQMSG::MSG_GET_PVE_DAILY_REWARD_R& msg);
    int OnRecvGetAddPveHomePageReward(const VQMSG::MSG_S2C_ADD_PVE_HOME_PAGE_REWARD& msg);
    int OnRecvGetDeletePveHomePageReward(const VQMSG::MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD& msg);
    // These replies are the screens' business; what they change arrives in the messages above.
    int OnRecvGKFightR(const VQMSG::MSG_GK_FIGHT_R&) { return 1; }
    int OnRecvGKRewardR(const VQMSG::MSG_GK_REWARD_R&) { return 1; }
    int OnRecvGKGetBoxR(const VQMSG::MSG_GET_GK_BOK_R&) { return 1; }
    int OnRecvGetSectionBreakRewardR(const VQMSG::MSG_GET_SECTION_BREAK_REWARD_R&) { return 1; }
    int OnRecvRepGetPveHomePageReward(const VQMSG::Frame&) { return 1; }

    // Stages. One is broken when all its stars are won.
    static bool IsFight(int stage_id);
    static bool IsBox(int stage_id);
    static bool IsReward(int stage_id);
    bool IsGuanQiaPassed(int stage_id) const { return GetData(stage_id) != nullptr; }
    bool IsGuanQiaBreaked(int stage_id) const;

    // Sections. One without a fight is never passed or broken.
    bool IsSectionPassed(int section_id) const;
    bool IsSectionBreaked(int section_id) const;
    bool IsGetSectionPassReward(int section_id) const;
    bool IsGetSectionBreakReward(int section_id) const;
    // The stars won in the section, up to the current stage.
    int GetCurrentBreakNum(int section_id) const;

    // The silver that the fights won bring in each day: once for every star.
    int GetDailyReward() const;
    int GetSectionDailyReward(int section_id) const;
    int GetCurrentSweepTimes() const;
    bool IsHaveRewardByPage(int page) const;

private:
    // 0 for a stage that is not passed.
    int StarsOf(int stage_id) const;
    int IncomeOf(int stage_id) const;

    std::map<int, VQMSG::SectionInfo> sections_;
    std::set<int> page_rewards_;
};

}  // namespace VQBack
