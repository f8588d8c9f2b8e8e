// Cards, books, the hero, the team, the backpack and recruitment.
#include "net/card_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void RenewFreeRecruits(Player& player) {
    player.Info().recruits.free_used = {};
}

}  // namespace

void AddCardRules(Rules& rules) {
    rules.new_day.Add(RenewFreeRecruits);
}

}  // namespace server
