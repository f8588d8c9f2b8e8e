// What the tables' boxes, goods, gift packs and reward rows hold, as gains. Nothing here changes a role.
#pragma once

#include "server/gains.h"

namespace VQData {
struct GiftRow;
struct ItemRow;
struct Rewards;
}  // namespace VQData

namespace server {

class World;

// One draw; nothing for an unknown box.
Gains RollBox(World& world, int box_id);
// What using one piece of the goods gives.
Gains ContentsOf(World& world, const VQData::ItemRow& goods);
Gains ContentsOf(const VQData::GiftRow& gift);
Gains ContentsOf(const VQData::Rewards& rewards);

// What of `gains` reaches a player: goods that open at once give way to their contents, and whatever has no row or no
// positive amount is left out.
Gains Unpacked(World& world, Gains gains);

}  // namespace server
