// How the activities show the rewards of their tables' rows.
#pragma once

#include "data/rewards.h"
#include "engine/node.h"
#include "state/reward_or_drop.h"
#include "ui/reward_slot.h"

namespace VQScene {

// In the order of the columns. A box is one piece of goods.
RewardList ListRewards(const VQData::Rewards& rewards);

// How the activities' lists of days draw a reward: the frame is drawn at `frame`.
struct FramedScales {
    VQUi::IconScales icon;
    float frame = 1;
};
inline constexpr FramedScales kDayRowScales{{.money = 0.65f, .item = 0.6f, .card = 0.6f, .book = 0.4f}, 0.65f};

// Puts the reward's icon into the placeholder, in the frame of its quality.
void SetFramedRewardIcon(engine::Node* parent, int tag, const RewardOrDrop& reward, const FramedScales& scales);

}  // namespace VQScene
