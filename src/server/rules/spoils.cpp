/*
 * Rolls what a win pays from the opponent's row, or looks a gift up by id, and leaves it to the
 * caller to award the result.
 */
#include "server/rules/spoils.h"

#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/stage_tables.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {

Gains SpoilsOf(World& world, const VQData::Opponent& opponent) {
    const int piece = item_id::kChessPieces[world.Random().Below(item_id::kChessPieces.size())];
    Gains spoils{.silver = opponent.silver, .exp = opponent.experience};
    spoils.items[piece] += opponent.chess_pieces;
    spoils.items[item_id::kInnerEnergy] += opponent.inner_energy;
    // Adding keeps both amounts when the drop has the same id as one of the items above.
    spoils.items[opponent.drop_item_id] += 1;
    return Unpacked(world, spoils);
}

Gains GiftOf(World& world, int gift_id) {
    const VQData::GiftRow* gift = world.Tables().gifts->GetData(gift_id);
    return gift ? ContentsOf(*gift) : Gains{};
}

}  // namespace server
