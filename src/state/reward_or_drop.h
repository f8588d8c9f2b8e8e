// One thing that the player has gained, as the reward boxes show it.
#pragma once

#include <vector>

struct RewardOrDrop {
    enum Type { kSilver = 0, kGold = 1, kItem = 2, kPatch = 3, kAmount = 4, kCard = 6, kBook = 7 };

    Type type = kSilver;
    int id = 0;  // of the goods, card or book row
    int count = 0;

    bool operator==(const RewardOrDrop&) const = default;
};

using RewardList = std::vector<RewardOrDrop>;
