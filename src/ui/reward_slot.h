// How a reward looks, wherever one is shown: its name, its quality and its icon.
#pragma once

#include <optional>
#include <string>

#include "engine/sprite.h"
#include "state/reward_or_drop.h"

namespace VQUi {

// Laid over a card's head, it makes it a fragment.
inline constexpr std::string_view kCrackPicture = "data/scene/lyoResources/background/crack.png";

struct RewardLook {
    std::string name;
    int quality = 0;  // The stars of a card or book; 1 for money and plain amounts; 0 for goods, which have no frame.
};

// How large each kind of picture is drawn. By default every icon is about 100 points wide; a screen with smaller slots
// asks for its own.
struct IconScales {
    float money = 1;  // silver, gold and a box
    float item = 1;
    float card = 1;  // and a fragment
    float book = 0.64f;
};

// Nothing for a reward that the tables do not know.
std::optional<RewardLook> DescribeReward(const RewardOrDrop& reward);

// Puts the icon into the placeholder. A plain amount has none.
engine::Sprite* SetRewardIcon(engine::Node* parent, int tag, const RewardOrDrop& reward, const IconScales& scales = {});

// Plays the goods' animation of this name in the placeholder, in place of any other. An empty name leaves none.
void SetGoodsShine(engine::Node* parent, int tag, std::string_view animation);

// Fills the usual slot: icon 600, the five or six quality frames from 300 on, and name and count in label 400.
// The slot of an unknown reward is left empty, and the result is false.
bool FillRewardSlot(engine::Node* slot, const RewardOrDrop& reward, const IconScales& scales = {});

}  // namespace VQUi
