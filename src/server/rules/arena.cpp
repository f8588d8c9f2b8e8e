// The arena and its ranking.
#include "net/arena_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void RenewArena(Player& player) {
    ArenaCounters& arena = player.Info().arena;
    arena = {.last_fight_time = arena.last_fight_time};
}

}  // namespace

void AddArenaRules(Rules& rules) {
    rules.new_day.Add(RenewArena);
}

}  // namespace server
