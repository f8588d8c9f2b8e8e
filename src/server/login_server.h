// The login server: notices, the server list, the sandbox channel's sessions, registration and password changes.
#pragma once

#include <memory>

#include "net/account_messages.h"
#include "server/transport.h"

namespace server {

class Accounts;

// `game_server` is the one entry of the server list.
std::unique_ptr<Session> MakeLoginSession(Link& link, Accounts& accounts, const VQMSG::ServerInfo& game_server);

}  // namespace server
