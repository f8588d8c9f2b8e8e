// The arena's points, which the shop takes for goods that have no other price.
#pragma once

#include <cstdint>

namespace server {

class Player;

void GrantArenaPoints(Player& player, std::int64_t points);
// All or nothing. A negative price cannot be paid.
[[nodiscard]] bool PayArenaPoints(Player& player, int price);

}  // namespace server
