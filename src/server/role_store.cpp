/*
 * Keeps each role as one JSON document, with its name and account in columns of their own so that
 * they can be searched and kept unique. Area states have a second table with a row per owner and
 * key; loading a role joins them to it, and saving writes them separately. `Add` stores an empty
 * document, which cannot be parsed, so `Save` has to follow before `Load` is called for that role.
 */
#include "server/role_store.h"

#include <sodium.h>

#include "lib/clock.h"
#include "server/area_state.h"
#include "server/database.h"

namespace server {

// A field that the saved JSON lacks keeps its default, so new fields need no conversion of old
// records. A renamed field loses what was saved under its old name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Feats, recruits, arena_wins, best_arena_rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Role, info, cards, books, items, patches, card_collection,
                                                book_collection, vip_level, stages, mails, rewards, feats, created, day,
                                                stamina_time, last_id)

namespace {

constexpr int kFeedbackKeptPerRole = 100;

std::optional<int> FirstId(const std::vector<Database::Row>& rows) {
    if (rows.empty()) return std::nullopt;
    return std::stoi(rows[0][0]);
}

}  // namespace

std::string ToHex(std::span<const std::byte> bytes) {
    std::string hex(bytes.size() * 2, '0');
    // sodium_bin2hex also writes a terminating zero, which falls on the string's own terminator: 3
    // bytes need 6 digits and a stated size of 7.
    sodium_bin2hex(hex.data(), hex.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return hex;
}

void FromHex(std::string_view hex, std::span<std::byte> bytes) {
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    // The length is compared first because sodium_hex2bin accepts shorter input and would leave
    // the remaining bytes unwritten.
    if (hex.size() != bytes.size() * 2 ||
        sodium_hex2bin(out, bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        throw std::runtime_error("a saved record is damaged");
    }
}

RoleStore::RoleStore(Database& database) : database_(database) {
    database_.Query(
        "CREATE TABLE IF NOT EXISTS roles (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL UNIQUE,"
        " name TEXT NOT NULL UNIQUE COLLATE NOCASE, json TEXT NOT NULL)");
    database_.Query(
        "CREATE TABLE IF NOT EXISTS areas (owner INTEGER NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,"
        " PRIMARY KEY (owner, key))");
    database_.Query(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL,"
        " time INTEGER NOT NULL, text TEXT NOT NULL)");
}

int RoleStore::Add(int account_id, std::string_view name) {
    // `MAX(id)` is NULL in an empty table, yet the aggregate still yields one row, so the first
    // role gets 1000001 and later ones the highest id plus one.
    return FirstId(database_.Query("INSERT INTO roles SELECT IFNULL(MAX(id) + 1, ?), ?, ?, '' FROM roles RETURNING id",
                                   {kFirstRoleId, account_id, name}))
        .value();
}

std::optional<int> RoleStore::IdOfAccount(int account_id) {
    return FirstId(database_.Query("SELECT id FROM roles WHERE account_id = ?", {account_id}));
}

std::optional<int> RoleStore::IdOfName(std::string_view name) {
    return FirstId(database_.Query("SELECT id FROM roles WHERE name = ?", {name}));
}

std::vector<int> RoleStore::IdsOfNamesWith(std::string_view part, int most) {
    // `instr` takes the part literally, so % and _ are no wildcards here as they would be with
    // LIKE.
    const auto rows = database_.Query(
        "SELECT id FROM roles WHERE ?1 != '' AND instr(lower(name), lower(?1)) ORDER BY length(name), id LIMIT ?2",
        {part, most});
    std::vector<int> ids;
    for (const Database::Row& row : rows) ids.push_back(std::stoi(row[0]));
    return ids;
}

std::optional<Role> RoleStore::Load(int id) {
    const auto rows = database_.Query("SELECT json FROM roles WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    Role role = nlohmann::json::parse(rows[0][0]).get<Role>();
    role.areas = LoadAreas(id);
    return role;
}

AreaStates RoleStore::LoadAreas(int owner) {
    AreaStates areas;
    for (Database::Row& row : database_.Query("SELECT key, json FROM areas WHERE owner = ?", {owner})) {
        // The saved text is kept beside the state, so that `SaveAreas` can tell whether anything
        // has changed.
        areas[row[0]].json = std::move(row[1]);
    }
    return areas;
}

void RoleStore::Save(Role& role) {
    const int id = role.info.id;
    database_.Query("UPDATE roles SET json = ?1 WHERE id = ?2 AND json != ?1", {nlohmann::json(role).dump(), id});
    SaveAreas(id, role.areas);
}

void RoleStore::SaveAreas(int owner, AreaStates& areas) {
    for (auto& [key, area] : areas) {
        if (!area.to_json) continue;
        // Clearing `to_json` means that the area is serialised again only after something has set
        // it anew.
        std::string json = std::exchange(area.to_json, nullptr)(area.value);
        if (json == area.json) continue;
        database_.Query("INSERT OR REPLACE INTO areas VALUES (?, ?, ?)", {owner, key, json});
        area.json = std::move(json);
    }
}

void RoleStore::AddFeedback(int role_id, std::string_view text) {
    database_.Query("INSERT INTO feedback (role_id, time, text) VALUES (?, ?, ?)", {role_id, VQLib::Now(), text});
    // A limit of -1 means no limit in SQLite: the newest 100 rows are skipped and the rest
    // deleted, so the 101st entry pushes out the oldest.
    database_.Query(
        "DELETE FROM feedback WHERE id IN (SELECT id FROM feedback WHERE role_id = ? ORDER BY id DESC LIMIT -1 OFFSET "
        "?)",
        {role_id, kFeedbackKeptPerRole});
}

}  // namespace server
