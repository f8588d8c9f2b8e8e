// The grow-up gifts: the player's progress towards each, and which can be claimed, are out of reach, or are taken.
#pragma once

#include <vector>

#include "data/activity_tables.h"
#include "net/event_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackGrowUpReward : public CBackBase {
public:
    void SendGetGrowUpInfo() const;
    void SendGetGrowUpReward(int reward_id) const;
    int OnRecevGetGrowUpAllReward(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg);
    int OnRecevGetGrowUpReward(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD& msg);

    // Each recounts what some conditions measure: the fights passed and broken, the cards and the books collected.
    void GetJHBrokenAmountAndPassAmount();
    int GetWLKAmount();
    int GetWGKAmount();

    // The value that the reward's condition compares with its target; -1 for an unknown condition.
    int GetProgress(const VQData::GrowUpRow& reward) const;
    bool IsArriveRequest(const VQData::GrowUpRow& reward) const;
    bool IsHadGetReward(int reward_id) const;

    // Orders the rewards anew: claimable, out of reach, taken. It recounts the collections, but not the fights.
    void RefreshData();
    int GetCanGetRewardCount() const { return claimable_count_; }
    int GetDataSize() const { return static_cast<int>(reward_ids_.size()); }
    // 0 outside the list.
    int GetBoxIdByIndex(int index) const;
    // -1 for a reward that is not listed.
    int GetIndexByBoxId(int reward_id) const;
    // Takes a reward that is not claimable off the list, until that is ordered anew.
    void RemoveAt(int index);

private:
    VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD_INFO info_;
    int passed_fights_ = 0;
    int broken_fights_ = 0;
    int collected_cards_ = 0;
    int collected_books_ = 0;
    std::vector<int> reward_ids_;
    int claimable_count_ = 0;
};

}  // namespace VQBack
