// The shop: goods, payments, and the daily gold of the month and season cards.
#include "data/data_manager.h"
#include "data/price.h"
#include "data/shop_tables.h"
#include "lib/clock.h"
#include "net/month_card.h"
#include "net/shop_messages.h"
#include "server/area_state.h"
#include "server/rules/arena.h"
#include "server/rules/first_recharge.h"
#include "server/rules/vip.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// The world's, so that no other role can report an order again.
struct CreditedOrders {
    static constexpr const char* kKey = "orders";
    std::set<std::string> ids;  // in hex, since an id may hold any bytes
    SAVED_FIELDS(CreditedOrders, ids)
};

// The backpack too offers more of what it holds.
bool IsForSale(const VQData::ItemRow& goods) {
    const bool offered = goods.shop_tab != 0 || goods.kind == VQData::ItemRow::kBackpackKind;
    return offered && (goods.silver_price > 0 || goods.gold_price > 0);
}

// What the shop does not sell may be had in the arena's exchange.
bool PayFor(Player& player, const VQData::ItemRow& goods) {
    const VQData::Prices prices = VQData::ShopPrices(goods, player.Info().purchases_today);
    if (IsForSale(goods)) return player.Pay({.silver = prices.silver, .gold = prices.gold});
    return prices.points > 0 && PayArenaPoints(player, prices.points);
}

bool Buy(Player& player, int goods_id) {
    const VQData::ItemRow* goods = player.Tables().items->GetData(goods_id);
    if (!goods || !PayFor(player, *goods)) return false;
    if (goods_id == item_id::kEnergyGourd) ++player.Info().purchases_today;
    player.Award(GainKind::kPurchase, {.items = {{goods_id, 1}}});
    return true;
}

void OnBuy(Player& player, const MSG_ITEM_BUY& request) {
    const bool bought = Buy(player, request.item_id);
    const int counted = request.item_id == item_id::kEnergyGourd ? player.Info().purchases_today.Get() : 0;
    player.Send(MSG_ITEM_BUY_R{.result = ResultOf(bought), .item_id = request.item_id, .purchases_today = counted});
}

bool IsNewOrder(World& world, std::string_view id) {
    return !id.empty() && StateOf<CreditedOrders>(world).ids.insert(ToHex(std::as_bytes(std::span(id)))).second;
}

// A payment names its product only by the amount. There is no channel here to ask whether it was really made.
void OnPayment(Player& player, const MSG_C2S_PAY_CALLBACK& request) {
    const VQData::RechargeRow* product = player.Tables().recharges->GetDataByAmount(request.amount);
    const bool credited = product && IsNewOrder(player.GetWorld(), request.order_id.View());
    if (credited) {
        Gains gains{.gold = std::int64_t{product->gold} + product->bonus_gold};
        if (product->item_id == item_id::kMonthCard || product->item_id == item_id::kSeasonCard)
            gains.items[product->item_id] = 1;
        player.Grant(gains);
        CountRecharge(player, product->gold);
        NoteRecharge(player);
    }
    player.Send(MSG_S2C_REP_PAY_ORDER{.result = ResultOf(credited)});
}

void OnCardGold(Player& player, const MSG_C2S_MONTH_CARD_GET_GOLD&) {
    MonthCard& card = player.Info().month_card;
    const int today = VQLib::LocalDate(VQLib::Now());
    const bool waits = HasGoldWaiting(card, today);
    if (waits) {
        card.claim_date = today;
        player.Grant({.gold = DailyGoldOf(card.type)});
    }
    player.Send(MSG_S2C_REP_MONTH_CARD_GET_GOLD{.result = ResultOf(waits)});
}

void RenewPurchases(Player& player) {
    player.Info().purchases_today = 0;
    player.Send(MSG_S2C_RESET_USER_INFO{});
}

}  // namespace

void AddShopRules(Rules& rules) {
    rules.new_day.Add(RenewPurchases);
    rules.On(OnBuy);
    rules.On(OnPayment);
    rules.On(OnCardGold);
}

}  // namespace server
