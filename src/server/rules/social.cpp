// Mail and friends.
#include <ranges>

#include "net/social_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// Runs at login and sends the values of the role's mail map, leaving out the keys they are stored
// under.
void SendMails(Player& player) {
    player.SendList<MSG_S2C_MAIL_LIST>(player.GetRole().mails | std::views::values);
}

}  // namespace

void AddSocialRules(Rules& rules) {
    rules.login.Add(SendMails);
}

}  // namespace server
