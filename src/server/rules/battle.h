// How the other areas have a battle fought. Take the price first, so that running away saves nothing:
//
//     if (!player.Pay({.stamina = stage.stamina})) return;
//     StartBattle(player, {.enemy = LineupOf(player.Tables(), opponent),
//                          .on_decided = [loot](Player& p, bool won) { if (won) p.Award(GainKind::kStageFight, loot);
//                          }, .on_over = [id](Player& p, bool won) { ...the stage's record and replies... }});
#pragma once

#include <functional>

#include "server/battle/lineup.h"

namespace server {

class Battle;
class Player;

struct Challenge {
    // Runs exactly once, possibly in a later request: capture ids, values and table rows, never a player or a state.
    using Ending = std::function<void(Player&, bool won)>;

    Lineup enemy;
    bool automatic = false;  // no pick is waited for, so the battle is over when `StartBattle` returns
    Ending on_decided;       // before the stream's last frame: the place for gain records that the result shows
    Ending on_over;          // after it: the place for replies that must not overtake the result
};

// The player fights with the present team. A battle that is still under way is forfeited first.
void StartBattle(Player& player, Challenge challenge);
// Ends a battle under way as lost, without a further frame of its stream; logging out does the same. A rule that
// changes what a battle is being fought for, such as the reset of a tower, calls this first.
void ForfeitBattle(Player& player);
// The battle under way, or else the last one of this connection; null before the first.
const Battle* LatestBattle(Player& player);

}  // namespace server
