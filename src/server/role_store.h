// The roles, the areas' states and the players' feedback in the database.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/role.h"

namespace server {

class Database;

class RoleStore {
public:
    // The owner of the area states that belong to no role.
    static constexpr int kWorld = 0;
    // Lower ids are free for the arena's robots.
    static constexpr int kFirstRoleId = 1000001;

    explicit RoleStore(Database& database);

    // Reserves the name and returns the new role's id. The role is to be saved in the same transaction.
    int Add(int account_id, std::string_view name);
    std::optional<int> IdOfAccount(int account_id);
    // Ignores the case of ASCII letters.
    std::optional<int> IdOfName(std::string_view name);
    // Likewise, for the names that hold `part`. The shortest come first, so an exact match leads.
    std::vector<int> IdsOfNamesWith(std::string_view part, int most);

    std::optional<Role> Load(int id);
    AreaStates LoadAreas(int owner);
    // Each writes only what has changed.
    void Save(Role& role);
    void SaveAreas(int owner, AreaStates& areas);

    void AddFeedback(int role_id, std::string_view text);

private:
    Database& database_;
};

}  // namespace server
