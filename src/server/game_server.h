// The game server's sessions. One leads its client through login and role creation; only then do the client's requests
// reach the rules.
#pragma once

#include <memory>
#include <vector>

#include "server/transport.h"

namespace server {

class Accounts;
class World;

class GameServer {
public:
    GameServer(Accounts& accounts, World& world) : accounts_(accounts), world_(world) {}

    std::unique_ptr<Session> MakeSession(Link& link);
    void SendToAll(VQMSG::Frame frame) const;

private:
    class GameSession;

    Accounts& accounts_;
    World& world_;
    std::vector<GameSession*> sessions_;
};

}  // namespace server
