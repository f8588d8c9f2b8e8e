// The daily first recharge: each day on which the player pays for something unlocks a box.
#pragma once

namespace server {

class Player;
class Rules;

// An order of the player's has been credited.
void NoteRecharge(Player& player);

void AddFirstRechargeRules(Rules& rules);

}  // namespace server
