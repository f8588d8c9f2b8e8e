// The backpack: using goods, and making a card of its patches.
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "net/card_messages.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void OnUse(Player& player, const MSG_ITEM_USE& request) {
    const VQData::ItemRow* goods = player.Tables().items->GetData(request.item_id);
    // `Pay` stands last in the chain, so goods that are unknown or cannot be used cost nothing.
    // One piece is taken before its contents are worked out and awarded.
    const bool used = goods && goods->usable && player.Pay({.items = {{goods->id, 1}}});
    if (used) player.Award(GainKind::kItemUse, ContentsOf(player.GetWorld(), *goods));
    player.Send(MSG_ITEM_USE_R{.result = ResultOf(used), .item_id = request.item_id});
}

void OnCombinePatches(Player& player, const MSG_CARDPATCH_COMBIN& request) {
    const VQData::CardRow* card = player.Tables().cards->GetData(request.template_id);
    // The number of patches depends on the card's star, while the patches themselves are counted
    // under the card's id. An unknown card or a star without a price row leaves `price` null, and
    // the request is refused with nothing taken.
    const VQData::ShardPriceRow* price = card ? player.Tables().shard_prices->GetData(card->star) : nullptr;
    const bool made = price && player.Pay({.patches = {{card->id, price->shards}}});
    if (made) player.Award(GainKind::kCombine, {.cards = {card->id}});
    player.Send(MSG_CARDPATCH_COMBIN_R{.result = ResultOf(made)});
}

}  // namespace

void AddBackpackRules(Rules& rules) {
    rules.On(OnUse);
    rules.On(OnCombinePatches);
}

}  // namespace server
