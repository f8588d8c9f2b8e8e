// Meals, sign-in, first recharges, grow-up gifts, the seven-day login and the reward centre.
#include "lib/clock.h"
#include "net/event_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

void SendSignInInfo(Player& player) {
    player.Send(MSG_S2C_SIGN_UP_INFO{.month = VQLib::LocalTime(VQLib::Now()).tm_mon + 1});
}

void SendWaitingRewards(Player& player) {
    for (const auto& [key, reward] : player.GetRole().rewards) player.Send(MSG_S2C_REWARD{.reward = reward});
}

}  // namespace

void AddEventRules(Rules& rules) {
    rules.login.Add(SendSignInInfo);
    rules.login.Add(SendWaitingRewards);
}

}  // namespace server
