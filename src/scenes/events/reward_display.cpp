/*
 * Flattens the rewards of a table row into one list without empty entries, and draws a reward's
 * icon inside the frame that matches its quality.
 */
#include "scenes/events/reward_display.h"

#include <fmt/format.h>

#include "ui/reward_slot.h"
#include "ui/ui_helper.h"

namespace VQScene {

RewardList ListRewards(const VQData::Rewards& rewards) {
    // Money and experience have no id, so they go in directly and bypass the id check in add().
    RewardList list{{RewardOrDrop::kSilver, 0, rewards.silver},
                    {RewardOrDrop::kGold, 0, rewards.gold},
                    {RewardOrDrop::kAmount, 0, rewards.experience}};
    const auto add = [&list](RewardOrDrop::Type type, int id, int count = 1) {
        // An id of zero or less means the column is empty.
        if (id > 0) list.push_back({type, id, count});
    };
    for (const auto [id, count] : rewards.items) add(RewardOrDrop::kItem, id, count);
    add(RewardOrDrop::kItem, rewards.box_id);
    add(RewardOrDrop::kCard, rewards.card_id);
    add(RewardOrDrop::kBook, rewards.book_id);
    add(RewardOrDrop::kPatch, rewards.shards.id, rewards.shards.count);
    // Silver 500, gold 0 and experience 20 leave two entries here.
    std::erase_if(list, [](const RewardOrDrop& reward) { return reward.count <= 0; });
    return list;
}

void SetFramedRewardIcon(engine::Node* parent, int tag, const RewardOrDrop& reward, const FramedScales& scales) {
    constexpr int kMostStars = 6;
    engine::Node* placeholder = VQUi::CUiHelper::Child(parent, tag);
    if (!placeholder) return;
    VQUi::SetRewardIcon(parent, tag, reward, scales.icon);

    const std::optional<VQUi::RewardLook> look = VQUi::DescribeReward(reward);
    // A missing description or a quality outside 1 to 6 counts as 1. The file number is one
    // higher, so quality 3 loads TJbag0t0004.png.
    const int stars = look && look->quality >= 1 && look->quality <= kMostStars ? look->quality : 1;
    const std::string frame = fmt::format("data/scene/lyoResources/sprite9/TJbag0t000{}.png", stars + 1);
    if (engine::Sprite* border = engine::Sprite::fromFile(frame)) {
        border->setScale(scales.frame);
        placeholder->addChild(border, 1);
    }
}

}  // namespace VQScene
