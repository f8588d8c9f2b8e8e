// How the activities show the rewards of their tables' rows.
#pragma once

#include "data/rewards.h"
#include "engine/node.h"
#include "state/reward_or_drop.h"

namespace VQScene {

// In the order of the columns. A box is one piece of goods.
RewardList ListRewards(const VQData::Rewards& rewards);

// Puts the reward's icon into the placeholder, in the frame of its quality.
void SetFramedRewardIcon(engine::Node* parent, int tag, const RewardOrDrop& reward);

}  // namespace VQScene
