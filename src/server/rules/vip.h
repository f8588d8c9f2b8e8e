// What the shop's other rules have to do with VIP.
#pragma once

namespace server {

class Player;

// Counts gold that was bought with money toward the player's VIP level.
void CountRecharge(Player& player, int gold);

}  // namespace server
