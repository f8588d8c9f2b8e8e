// The towers.
#include "server/rules.h"

namespace server {

void AddTowerRules(Rules&) {}

}  // namespace server
