// The shop, payments, the month cards and VIP.
#include "net/shop_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void SendVipInfo(Player& player) {
    MSG_S2C_VIP_INFO message{.recharge_total = player.Info().recharge_total, .vip_level = player.GetRole().vip_level};
    message.daily_gifts.fill(GiftState::kNotDue);
    message.privilege_gifts.fill(GiftState::kNotDue);
    player.Send(message);
}

void RenewPurchases(Player& player) {
    player.Info().purchases_today = 0;
    player.Send(MSG_S2C_RESET_USER_INFO{});
}

}  // namespace

void AddShopRules(Rules& rules) {
    rules.login.Add(SendVipInfo);
    rules.new_day.Add(RenewPurchases);
}

}  // namespace server
