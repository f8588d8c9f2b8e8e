/*
 * Keeps the loaded roles in memory and runs each change to them as a database transaction. Find
 * loads a role on first use and marks it as touched; Transact saves the touched roles and the
 * areas once the work is done, or drops those roles when something throws. A change to a role must
 * therefore reach it through Find or Get inside Transact, or it is not saved.
 */
#include "server/world.h"

#include "lib/clock.h"
#include "net/account_messages.h"
#include "server/database.h"
#include "server/transport.h"

namespace server {

using namespace VQMSG;

World::World(const VQData::CDataManager& tables, Database& database, std::int64_t seed)
    : tables_(tables),
      database_(database),
      store_(database),
      random_(seed),
      areas_(store_.LoadAreas(RoleStore::kWorld)) {}

Player* World::Find(int role_id) {
    auto found = players_.find(role_id);
    if (found == players_.end()) {
        std::optional<Role> role = store_.Load(role_id);
        if (!role) return nullptr;
        found = players_.try_emplace(role_id, *this, std::move(*role)).first;
    }
    touched_.insert(role_id);
    return &found->second;
}

void World::Broadcast(std::string_view text) {
    const MSG_BROADCAST_R line{.text = text, .repeats = 1, .interval = 1, .colour = MSG_BROADCAST_R::kOrange};
    for (const auto& [id, player] : players_) player.Send(line);
}

void World::Transact(const std::function<void()>& work) {
    // The set belongs to one transaction, so calls must not nest: an inner one would forget the
    // roles that the outer one has touched.
    touched_.clear();
    try {
        database_.Atomically([&] {
            work();
            for (const int id : touched_) store_.Save(players_.at(id).role_);
            store_.SaveAreas(RoleStore::kWorld, areas_);
        });
    } catch (...) {
        ForgetUnsaved();
        throw;
    }
}

int World::CreateRole(int account_id, std::string_view name, int job, bool woman) {
    int id = 0;
    Transact([&] {
        id = store_.Add(account_id, name);
        const _DBINFO info{.id = id, .name = name, .level = 1, .woman = woman, .job = job, .hero_level = 1};
        // Placed in the map first, so that Get finds the role there and marks it for saving.
        players_.try_emplace(id, *this, Role{.info = info, .created = VQLib::Now()});
        Player& player = Get(id);
        rules_.new_role.Run(player);
        player.CatchUp();
    });
    return id;
}

void World::Enter(int role_id, Link& link) {
    Transact([&] {
        Player& player = Get(role_id);
        player.CatchUp();
        player.link_ = &link;
        player.SendRecord();
        player.SendBelongings();
        rules_.login.Run(player);
        player.Send(MSG_ENTER_MAIN_R{});
    });
}

void World::Serve(int role_id, Frame request) {
    Transact([&] {
        Player& player = Get(role_id);
        player.CatchUp();
        rules_.Serve(player, request);
    });
}

void World::Leave(int role_id) {
    const auto found = players_.find(role_id);
    // A role that is not loaded or has no link is left alone, so a second call does nothing.
    if (found == players_.end() || !std::exchange(found->second.link_, nullptr)) return;
    Transact([&] {
        Player& player = Get(role_id);
        rules_.logout.Run(player);
        player.transients_.clear();
    });
}

void World::Tick() {
    for (const auto& [id, player] : players_) {
        // Get is called again inside the transaction because the loop's own reference does not
        // mark the role as touched.
        if (player.IsOnline() && !player.HasCaughtUp()) Transact([this, role_id = id] { Get(role_id).CatchUp(); });
    }
}

Player& World::Get(int role_id) {
    Player* player = Find(role_id);
    if (!player) throw std::runtime_error(fmt::format("there is no role {}", role_id));
    return *player;
}

void World::ForgetUnsaved() {
    for (const int id : touched_) {
        // The link must be read before the erase destroys the player. The next Find then loads the
        // saved state.
        if (Link* link = players_.at(id).link_) link->Abort();
        players_.erase(id);
    }
    areas_ = store_.LoadAreas(RoleStore::kWorld);
}

}  // namespace server
