// One battle, from the opening to the winner. It knows no player and no socket: it plays as far as it can, and keeps
// the frames that tell of it until they are taken. The same lineups, seed and picks give the same battle.
//
// The sides take turns, the player's first. On its turn a side gains leader points, draws a card from its idle list
// into the ready list, pays to send ready cards into the fight, and then each of its fighting cards makes its `Move`.
// A side is beaten when its own hit points are gone or all its cards are dead. A challenger who has not won by the
// last round has lost.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "server/battle/field.h"

namespace server {

class Battle {
public:
    enum class Control { kManual, kAutomatic };

    static constexpr int kFirstLeaderPoints = 10;
    static constexpr int kLeaderPointsPerTurn = 8;
    // By side. The enemy draws fewer, since whoever answers has the first blow at the other's cards.
    static constexpr std::array kFirstDraws{3, 1};
    static constexpr int kLastRound = 30;

    Battle(const VQData::Tables& tables, const Lineup& own, const Lineup& enemy, Control control, std::int64_t seed);

    // The player's answer while the battle waits: positions in the ready list, in the order of entering. What is not
    // in the list, is named twice or cannot be paid for is passed over.
    void Pick(std::span<const int> ready_indices);
    // Picks for the player from here to the end.
    void RunOn();

    // The stream since the last call. Its last frame is the call for a pick, or names the winner.
    std::vector<VQMSG::OwnedFrame> TakeFrames() { return std::exchange(field_.stream, {}); }
    // Nothing while the battle waits for a pick.
    std::optional<VQMSG::EFIGHTER> Winner() const { return winner_; }

    const Armies& Now() const { return field_.armies; }
    // Both sides as they were when each round was announced, the first round first.
    const std::vector<Armies>& RoundStarts() const { return round_starts_; }

private:
    void Open(Army& army, VQMSG::EFIGHTER side, const Lineup& lineup);
    void Advance();
    void BeginTurn(Army& army);
    void PickStrongest(Army& army);
    void Fight(Army& army);
    void TellLeaderPoints(const Army& army, int change);
    Army& OnTurn() { return field_.armies[turns_ % 2]; }

    Field field_;
    Control control_;
    int turns_ = 0;  // those that are over
    std::optional<VQMSG::EFIGHTER> winner_;
    std::vector<Armies> round_starts_;
};

}  // namespace server
