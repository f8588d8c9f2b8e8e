/*
 * Appends to the caller's list without clearing or merging, so the order of calls is the order of
 * the rewards.
 */
#include "scenes/core/gain_rewards.h"

namespace VQScene {

void AddAmount(RewardList& rewards, RewardOrDrop::Type type, int amount) {
    if (amount > 0) rewards.push_back({type, 0, amount});
}

void AddStacks(RewardList& rewards, RewardOrDrop::Type type, const VQMSG::GainStacks& stacks) {
    for (size_t slot = 0; slot < stacks.size(); ++slot)
        rewards.push_back({type, stacks.ids[slot], stacks.amounts[slot]});
}

// Ids 7, 9, 0, 12 add 7 and 9 only.
void AddEach(RewardList& rewards, RewardOrDrop::Type type, std::span<const VQMSG::I32> ids) {
    for (int id : ids) {
        if (id <= 0) return;
        rewards.push_back({type, id, 1});
    }
}

}  // namespace VQScene
