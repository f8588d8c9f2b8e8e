// VIP levels, their packages, and the stamina and silver that a level allows to be bought each day.
#include "server/rules/vip.h"

#include "data/data_manager.h"
#include "data/price.h"
#include "data/shop_tables.h"
#include "net/shop_messages.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// Privilege packages stay bought for good, while RenewAllowances empties the other three fields on
// a new day.
struct VipPurchases {
    static constexpr const char* kKey = "vip";
    std::set<int> privilege_packages;  // by their VIP level
    std::set<int> daily_packages;
    int stamina_today = 0;
    int silver_today = 0;
    SAVED_FIELDS(VipPurchases, privilege_packages, daily_packages, stamina_today, silver_today)
};

std::set<int>& BoughtPackages(Player& player, VipGiftKind kind) {
    VipPurchases& purchases = StateOf<VipPurchases>(player);
    // Any kind other than kDaily leads to the privilege set, so code that adds to the set must
    // check the kind first, as BuyPackage does.
    return kind == VipGiftKind::kDaily ? purchases.daily_packages : purchases.privilege_packages;
}

// The first entry stands for level 1. For a player of level 3 who has bought only package 2, the
// states are claimable, claimed, claimable, and not due from there on.
VipGiftStates PackageStates(Player& player, VipGiftKind kind) {
    const std::set<int>& bought = BoughtPackages(player, kind);
    VipGiftStates states;
    for (int level = 1; GiftState & state : states) {
        const GiftState unbought = level <= player.GetRole().vip_level ? GiftState::kClaimable : GiftState::kNotDue;
        // The level moves on only here, after the line above has compared it. A bought package
        // shows as claimed whatever the player's level is.
        state = bought.contains(level++) ? GiftState::kClaimed : unbought;
    }
    return states;
}

void SendVipInfo(Player& player) {
    const VipPurchases& purchases = StateOf<VipPurchases>(player);
    player.Send(MSG_S2C_VIP_INFO{.recharge_total = player.Info().recharge_total,
                                 .vip_level = player.GetRole().vip_level,
                                 .daily_gifts = PackageStates(player, VipGiftKind::kDaily),
                                 .privilege_gifts = PackageStates(player, VipGiftKind::kPrivilege),
                                 .stamina_bought_today = purchases.stamina_today,
                                 .silver_bought_today = purchases.silver_today});
}

bool BuyPackage(Player& player, VipGiftKind kind, int level) {
    // The kind comes from the client, and BoughtPackages would take an unknown one for a
    // privilege.
    if (kind != VipGiftKind::kDaily && kind != VipGiftKind::kPrivilege) return false;
    const auto* package = player.Tables().vip_packages->GetDataByVipLevelAndGiftType(static_cast<int>(kind), level);
    std::set<int>& bought = BoughtPackages(player, kind);
    if (!package || level > player.GetRole().vip_level || bought.contains(level)) return false;
    // Paying is the last check, so a package that is unknown, too high or already bought costs
    // nothing.
    if (!player.Pay({.gold = package->gold_price})) return false;
    bought.insert(level);
    player.Award(GainKind::kReward, ContentsOf(package->rewards));
    return true;
}

// The states are read after the purchase, so the reply already shows a package bought just now as
// claimed.
void OnPackage(Player& player, const MSG_C2S_GET_VIP_GIFT& request) {
    const bool bought = BuyPackage(player, request.kind, request.vip_level);
    player.Send(MSG_S2C_REP_GET_VIP_GIFT{
        .result = ResultOf(bought), .kind = request.kind, .gifts = PackageStates(player, request.kind)});
}

// The caller's counter is changed in place, and only once the payment has gone through. An
// allowance of 0 refuses every purchase.
bool BuyRationed(Player& player, int goods_id, int allowed, int& bought_today) {
    const VQData::ItemRow* goods = player.Tables().items->GetData(goods_id);
    if (!goods || bought_today >= allowed) return false;
    // The price follows the number bought before this one: the first purchase is priced with 0,
    // the third with 2.
    if (!player.Pay({.gold = VQData::RisenPrices(*goods, bought_today).gold})) return false;
    ++bought_today;
    player.Award(GainKind::kPurchase, {.items = {{goods_id, 1}}});
    return true;
}

void OnStaminaOrSilver(Player& player, const MSG_C2S_VIP_BUY_GOODS& request) {
    const VQData::VipRow* level = player.Tables().vip_levels->GetData(player.GetRole().vip_level);
    VipPurchases& purchases = StateOf<VipPurchases>(player);
    const bool stamina = request.kind == VipGoodsKind::kStamina;
    // A reference into the saved state, so the reply below carries the new count. An unknown kind
    // buys nothing and is answered with the silver count.
    int& today = stamina ? purchases.stamina_today : purchases.silver_today;
    bool bought = false;
    if (level && stamina) {
        bought = BuyRationed(player, item_id::kStaminaPurchase, level->stamina_purchases, today);
    } else if (level && request.kind == VipGoodsKind::kSilver) {
        bought = BuyRationed(player, item_id::kSilverPurchase, level->silver_purchases, today);
    }
    player.Send(MSG_S2C_REP_VIP_BUY_GOODS{.result = ResultOf(bought), .kind = request.kind, .bought_today = today});
}

// Leaves the privilege packages alone, since they are sold once per level and not once per day.
void RenewAllowances(Player& player) {
    VipPurchases& purchases = StateOf<VipPurchases>(player);
    purchases.daily_packages.clear();
    purchases.stamina_today = purchases.silver_today = 0;
    SendVipInfo(player);
}

}  // namespace

void CountRecharge(Player& player, int gold) {
    // Added in 64 bits and then capped, so a large total cannot wrap round to a negative one.
    const int total = Capped(std::int64_t{player.Info().recharge_total} + gold);
    player.Info().recharge_total = total;
    int& level = player.GetRole().vip_level;
    // The level never falls here: a player already at 5 whose total earns only 3 stays at 5. The
    // reference writes straight into the role.
    level = std::max(level, player.Tables().vip_levels->GetVipLevelByRecharge(total));
    player.SendRecord();
    SendVipInfo(player);
}

void AddVipRules(Rules& rules) {
    rules.login.Add(SendVipInfo);
    rules.new_day.Add(RenewAllowances);
    rules.On(OnPackage);
    rules.On(OnStaminaOrSilver);
}

}  // namespace server
