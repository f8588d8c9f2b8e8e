// Stages and chapters.
#include <ranges>

#include "net/pve_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void SendStages(Player& player) {
    player.SendList<MSG_UPDATE_GKINFO_R>(player.GetRole().stages | std::views::values);
}

void RenewAdventures(Player& player) {
    std::map<int, _GK>& stages = player.GetRole().stages;
    for (_GK& stage : stages | std::views::values) stage.sweeps_today = stage.fights_today = 0;
    player.Info().daily_income_waiting = !stages.empty();
    SendStages(player);
}

}  // namespace

void AddPveRules(Rules& rules) {
    rules.login.Add(SendStages);
    rules.new_day.Add(RenewAdventures);
}

}  // namespace server
