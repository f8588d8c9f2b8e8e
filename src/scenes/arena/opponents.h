// The opponents of a kept list: which of them count, the order in which they and their cards stand, and their rows.
#pragma once

#include <span>

#include "net/arena_messages.h"

namespace engine {
class Node;
}

namespace VQScene {

using Opponents = std::span<VQMSG::ArenaOpponent>;

// The leading records that name a player, five at most.
Opponents ShownOpponents(Opponents records);
// The best rank first, and in each team the card with the most stars.
void SortOpponents(Opponents opponents);
// Everything in the row but its button.
void ShowOpponent(engine::Node* row, const VQMSG::ArenaOpponent& opponent);
// What a rank earns each day; 0 for one that the table lacks.
int PointsOfRank(int rank);

}  // namespace VQScene
