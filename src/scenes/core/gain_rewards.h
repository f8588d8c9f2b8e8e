// The steps by which screens turn a gain record into a reward list, each in an order of its own.
#pragma once

#include <span>
#include <vector>

#include "net/player_messages.h"
#include "state/reward_or_drop.h"

namespace VQScene {

// Silver, gold or a plain amount, unless there is none of it.
void AddAmount(RewardList& rewards, RewardOrDrop::Type type, int amount);
// Items or patches.
void AddStacks(RewardList& rewards, RewardOrDrop::Type type, const VQMSG::GainStacks& stacks);
// One card or book for each id, up to the first that is not above 0.
void AddEach(RewardList& rewards, RewardOrDrop::Type type, std::span<const VQMSG::I32> ids);

// The cards or books of a gain, as the boxes that list them take them.
inline std::vector<int> IdsOf(std::span<const VQMSG::I32> ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace VQScene
