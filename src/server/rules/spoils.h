// What the stages and the towers pay.
#pragma once

#include "server/gains.h"

namespace VQData {
struct Opponent;
}

namespace server {

class World;

// For one win: the opponent's amounts, chess pieces of one colour, and a draw from its box.
Gains SpoilsOf(World& world, const VQData::Opponent& opponent);
// Nothing for an unknown gift.
Gains GiftOf(World& world, int gift_id);

}  // namespace server
