// The game that all the roles of this server share: the tables, the dice, and the roles themselves.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "lib/random.h"
#include "server/player.h"
#include "server/role_store.h"
#include "server/rules.h"

namespace server {

class World {
public:
    World(const VQData::CDataManager& tables, Database& database, std::int64_t seed);

    // --- For the rules ---

    const VQData::CDataManager& Tables() const { return tables_; }
    const Rules& GetRules() const { return rules_; }
    RoleStore& Store() { return store_; }
    AreaStates& Areas() { return areas_; }
    VQLib::Random48& Random() { return random_; }

    // Any role, online or not; null when there is none. Keep the id, not the pointer, beyond the present request.
    Player* Find(int role_id);
    // The same for a role that must exist; throws when it does not.
    Player& Get(int role_id);
    // A line that scrolls once over the screen of everyone who is playing.
    void Broadcast(std::string_view text);

    // --- For the game server ---

    // Runs `work` and saves every role that it found. When anything throws, those roles fall back to their saved
    // state and lose their connections, so that no client believes what was not saved.
    void Transact(const std::function<void()>& work);

    // Each of these is a transaction of its own.
    int CreateRole(int account_id, std::string_view name, int job, bool woman);
    // Connects the role to its client and sends it the whole state.
    void Enter(int role_id, Link& link);
    void Serve(int role_id, VQMSG::Frame request);
    void Leave(int role_id);
    // Lets those who are playing catch up with the clock.
    void Tick();

private:
    void ForgetUnsaved();

    const VQData::CDataManager& tables_;
    Database& database_;
    RoleStore store_;
    Rules rules_;
    VQLib::Random48 random_;
    AreaStates areas_;
    std::map<int, Player> players_;
    std::set<int> touched_;  // by the present transaction
};

}  // namespace server
