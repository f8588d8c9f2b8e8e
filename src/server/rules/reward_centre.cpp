// The reward centre: what `Player::OfferReward` has left there, and the gifts of a new player's first levels.
#include "data/activity_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::Grant;

// Ids stay here after the gift is claimed, which is what keeps it from being offered again.
struct NewbieGifts {
    static constexpr const char* kKey = "newbie_gifts";
    std::set<int> offered;
    SAVED_FIELDS(NewbieGifts, offered)
};

Gains GainsOf(World& world, const GameReward& reward) {
    const auto granted = [&](Grant::Kind kind) {
        return ContentsOf(world, {.grant = {kind, reward.reward_id, reward.amount}});
    };
    // Both box types share one grant, and inner energy is an item with a fixed id, so its
    // reward_id is not used. A newbie gift without a row, or a type not listed, ends in no gains.
    switch (reward.type.Get()) {
        case RewardType::kSilver:
            return granted(Grant::kSilver);
        case RewardType::kGold:
            return granted(Grant::kGold);
        case RewardType::kStamina:
            return granted(Grant::kStamina);
        case RewardType::kCard:
            return granted(Grant::kCard);
        case RewardType::kBook:
            return granted(Grant::kBook);
        case RewardType::kItem:
            return granted(Grant::kItem);
        case RewardType::kBox:
        case RewardType::kTreasureBox:
            return granted(Grant::kBox);
        case RewardType::kEnergy:
            return {.items = {{item_id::kInnerEnergy, reward.amount}}};
        case RewardType::kNewbieGift:
            if (const auto* gift = world.Tables().newbie_rewards->GetData(reward.reward_id))
                return ContentsOf(gift->rewards);
    }
    return {};
}

// Only the request's key is believed.
void OnClaim(Player& player, const MSG_C2S_GET_REWARD& request) {
    // Finding and removing are one step, so a repeated request finds nothing. The extracted node
    // still owns the reward, which the award and the reply read from it. An unknown key is
    // refused, with the request's own reward sent back.
    const auto claimed = player.GetRole().rewards.extract(request.reward.key);
    if (claimed) player.Award(GainKind::kReward, GainsOf(player.GetWorld(), claimed.mapped()));
    player.Send(MSG_S2C_REP_GET_REWARD{.result = ResultOf(!claimed.empty()),
                                       .reward = claimed ? claimed.mapped() : request.reward});
}

void SendWaitingRewards(Player& player) {
    for (const auto& [key, reward] : player.GetRole().rewards) player.Send(MSG_S2C_REWARD{.reward = reward});
}

void OfferNewbieGifts(Player& player) {
    for (const auto& [id, gift] : player.Tables().newbie_rewards->GetData()) {
        // The level is tested first because insert records the id: with a milestone of 5, level 3
        // records nothing, level 5 offers the gift, and level 6 finds the id already there.
        if (gift.milestone <= player.Info().level && StateOf<NewbieGifts>(player).offered.insert(id).second)
            player.OfferReward(RewardType::kNewbieGift, id, 1);
    }
}

}  // namespace

void AddRewardCentreRules(Rules& rules) {
    rules.login.Add(SendWaitingRewards);
    // Offering at login too reaches a role that is already past the milestone of a row added to
    // the table later.
    rules.login.Add(OfferNewbieGifts);
    rules.level_up.Add(OfferNewbieGifts);
    rules.On(OnClaim);
}

}  // namespace server
