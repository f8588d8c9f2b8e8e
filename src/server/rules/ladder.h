// The arena's ranking: the robots in the order of their ids, and below them each role as it first comes to the arena.
// A view of the world's saved state, good for one request.
#pragma once

#include <vector>

#include "net/arena_messages.h"
#include "server/battle/lineup.h"

namespace server {

class World;

class Ladder {
public:
    explicit Ladder(World& world);

    int Size() const { return static_cast<int>(ids_.size()); }
    // From 1; 0 for whoever is not on the ladder.
    int RankOf(int id) const;
    int IdAt(int rank) const { return ids_.at(rank - 1); }
    void Join(int role_id);
    // The two change places if the winner stood lower.
    void NoteWin(int winner_id, int loser_id);

    // Up to `count` opponents above a rank, the further apart the lower it is. The best few also meet those below.
    std::vector<int> OpponentsOf(int rank, int count) const;
    // Both take a robot or a role. One that exists no more has neither a name nor a team.
    Lineup TeamOf(int id) const;
    VQMSG::ArenaOpponent Describe(int id) const;

private:
    World& world_;
    std::vector<int>& ids_;
};

}  // namespace server
