/*
 * Handles the reply to a daily gold claim: a refusal is only logged, a success updates the card in
 * the player record and opens a reward box.
 */
#include "scenes/shop/card_gold.h"

#include "lib/clock.h"
#include "lib/log.h"
#include "net/month_card.h"
#include "ui/boxes/reward_box.h"

namespace VQScene {

using namespace VQMSG;

bool TakeCardGold(const MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg, engine::Node* box_parent,
                  VQBox::CVQBoxDelegate* delegate) {
    if (msg.result != kSuccess) {
        VQLib::Log("the card's daily gold was refused: {}", msg.result);
        return false;
    }
    MonthCard& card = CVQPublic::GetUserInfo().month_card;
    // Read before the type may be cleared below, since the amount depends on it.
    const int gold = DailyGoldOf(card.type);
    card.claim_date = VQLib::LocalDate(VQLib::Now());
    // A card whose last day is today keeps its type.
    if (card.end_date < card.claim_date) card.type = MonthCardType::kNone;

    if (auto* box = VQBox::Open(CVQShowRewardBox::Create(), box_parent, delegate)) {
        box->AddReward({.type = RewardOrDrop::kGold, .count = gold});
        box->Show();
    }
    return true;
}

}  // namespace VQScene
