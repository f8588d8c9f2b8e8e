/*
 * Keeps the arena's order as one saved list of ids, in which a place's index plus one is its rank,
 * and builds from it the opponents shown to a player. Each Ladder works on the stored list by
 * reference, so Join and NoteWin change the world's state directly. Robots and roles share the
 * list; TeamOf tells them apart by trying the robot table first.
 */
#include "server/rules/ladder.h"

#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "server/area_state.h"
#include "server/world.h"

namespace server {
namespace {

// The opponents on offer stand this share of the player's rank apart.
constexpr int kRanksPerStep = 20;

struct Ranking {
    static constexpr const char* kKey = "arena_ladder";
    std::vector<int> ids;
    SAVED_FIELDS(Ranking, ids)
};

}  // namespace

Ladder::Ladder(World& world) : world_(world), ids_(StateOf<Ranking>(world).ids) {
    if (!ids_.empty()) return;
    for (const auto& [id, robot] : world.Tables().robots->GetData()) ids_.push_back(id);
}

int Ladder::RankOf(int id) const {
    const auto place = std::ranges::find(ids_, id);
    return place == ids_.end() ? 0 : static_cast<int>(place - ids_.begin()) + 1;
}

void Ladder::Join(int role_id) {
    if (RankOf(role_id) == 0) ids_.push_back(role_id);
}

void Ladder::NoteWin(int winner_id, int loser_id) {
    const auto winner = std::ranges::find(ids_, winner_id);
    // The search stops short of the winner, so a loser who stands lower or is missing yields the
    // winner's own place, and the swap changes nothing.
    const auto loser = std::ranges::find(ids_.begin(), winner, loser_id);
    if (winner != ids_.end()) std::iter_swap(winner, loser);
}

std::vector<int> Ladder::OpponentsOf(int rank, int count) const {
    // On a long enough ladder, rank 100 with a count of 5 gives step 5 and ranks 75 to 95; rank 3
    // gives step 1 and ranks 1, 2, 4, 5 and 6.
    const int step = std::max(1, rank / kRanksPerStep);
    std::vector<int> ids;
    for (int other = std::max(1, rank - count * step); other <= Size() && std::ssize(ids) < count; other += step) {
        if (other != rank) ids.push_back(IdAt(other));
    }
    return ids;
}

Lineup Ladder::TeamOf(int id) const {
    const VQData::Tables& tables = world_.Tables();
    if (const VQData::RobotRow* robot = tables.robots->GetData(id)) return LineupOf(tables, *robot);
    const Player* player = world_.Find(id);
    return player ? LineupOf(tables, player->GetRole()) : Lineup{};
}

VQMSG::ArenaOpponent Ladder::Describe(int id) const {
    const Lineup lineup = TeamOf(id);
    VQMSG::ArenaOpponent opponent{.id = id, .rank = RankOf(id), .level = lineup.level, .name = lineup.name};
    int slot = 0;
    for (const Fighter& fighter : lineup.fighters) {
        if (fighter.IsHero() || slot == VQMSG::kTeamSlots) continue;
        opponent.team[slot] = {.present = 1, .template_id = fighter.card_id, .order = slot};
        ++slot;
    }
    return opponent;
}

}  // namespace server
