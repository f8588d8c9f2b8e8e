// Battles, and the player's picks during one.
#include "server/rules.h"

namespace server {

void AddBattleRules(Rules&) {}

}  // namespace server
