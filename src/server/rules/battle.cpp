// Battles, and the player's picks during one.
#include "server/rules/battle.h"

#include "data/data_manager.h"
#include "net/fight_messages.h"
#include "server/battle/battle.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// The battle outlives its challenge: once it is settled the challenge is emptied, but the battle
// stays for `LatestBattle` until the next one replaces it. A challenge is therefore only ever set
// while `battle` holds a value.
struct Engagement {
    std::optional<Battle> battle;
    std::optional<Challenge> challenge;  // while the battle is under way
};

Battle* BattleUnderWay(Player& player) {
    Engagement& engagement = player.Transient<Engagement>();
    return engagement.challenge ? &*engagement.battle : nullptr;
}

Challenge TakeChallenge(Player& player) {
    // Emptying the challenge before its callbacks run is what makes them run once: a callback that
    // starts or forfeits a battle no longer finds this one under way. Call it only while a
    // challenge is set, since the optional is dereferenced unchecked.
    return *std::exchange(player.Transient<Engagement>().challenge, std::nullopt);
}

// Sends what has happened, and settles a battle that has a winner.
void Report(Player& player, Battle& battle) {
    for (const OwnedFrame& frame : battle.TakeFrames()) player.Send(frame);
    if (!battle.Winner()) return;

    // The winner is read before the callbacks, because one of them may start another battle, which
    // destroys the object that `battle` refers to.
    const bool won = battle.Winner() == EFIGHTER::kOwn;
    const Challenge challenge = TakeChallenge(player);
    if (challenge.on_decided) challenge.on_decided(player, won);
    player.Send(MSG_FIGHT_END_R{});
    if (challenge.on_over) challenge.on_over(player, won);
}

// A button pressed during the replay of a battle that is already over is no fault, and gets no answer.
void OnPick(Player& player, const MSG_FIGHT_READY_WAIT& request) {
    Battle* battle = BattleUnderWay(player);
    if (!battle) return;
    battle->Pick(std::vector<int>(request.ready_indices.begin(), request.ready_indices.end()));
    Report(player, *battle);
}

void OnAuto(Player& player, const MSG_FIGHT_AUTO&) {
    Battle* battle = BattleUnderWay(player);
    if (!battle) return;
    battle->RunOn();
    Report(player, *battle);
}

}  // namespace

void StartBattle(Player& player, Challenge challenge) {
    // This comes before the new battle is put in place, so that the old challenge gets its endings
    // and is not overwritten.
    ForfeitBattle(player);
    Engagement& engagement = player.Transient<Engagement>();
    const auto control = challenge.automatic ? Battle::Control::kAutomatic : Battle::Control::kManual;
    engagement.battle.emplace(player.Tables(), LineupOf(player.Tables(), player.GetRole()), challenge.enemy, control,
                              player.GetWorld().Random().Next());
    // The challenge is moved only after its enemy has been read above, and before `Report`, which
    // needs it to settle a battle that is already decided.
    engagement.challenge = std::move(challenge);
    Report(player, *engagement.battle);
}

void ForfeitBattle(Player& player) {
    if (!BattleUnderWay(player)) return;
    const Challenge challenge = TakeChallenge(player);
    if (challenge.on_decided) challenge.on_decided(player, /*won=*/false);
    if (challenge.on_over) challenge.on_over(player, /*won=*/false);
}

const Battle* LatestBattle(Player& player) {
    const std::optional<Battle>& battle = player.Transient<Engagement>().battle;
    return battle ? &*battle : nullptr;
}

void AddBattleRules(Rules& rules) {
    rules.On(OnPick);
    rules.On(OnAuto);
    rules.logout.Add(ForfeitBattle);
}

}  // namespace server
