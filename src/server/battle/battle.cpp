/*
 * Plays the turns of a battle and writes each step to the field's stream. The constructor opens
 * both sides and calls `Advance`, which runs until there is a winner or the player has to pick.
 * `Pick` and `RunOn` then finish the waiting turn with `Fight` and hand back to `Advance`.
 * `turns_` tells whose turn it is, even for the player and odd for the enemy, and moves on in
 * `Fight` alone.
 */
#include "server/battle/battle.h"

#include <algorithm>
#include <numeric>

#include "net/fight_messages.h"
#include "server/battle/move.h"
#include "server/gains.h"

namespace server {

using namespace VQMSG;

namespace {

// Whatever the tables say, a card stands, and can be paid for some day.
Fighter Sound(Fighter fighter) {
    fighter.hp = std::max(Capped(fighter.hp), 1);
    fighter.attack = Capped(fighter.attack);
    fighter.cost = std::clamp(fighter.cost, 0, Army::kMaxLeaderPoints);
    return fighter;
}

// The position of the dearest ready card that the army can pay for.
std::optional<int> StrongestAffordable(const Army& army) {
    std::optional<int> best;
    for (int index = 0; index < SizeOf(army.ready); ++index) {
        const int cost = army.ready[index].fighter.cost;
        // The comparison is strict, so the earliest of equally dear cards wins: with 10 points and
        // costs 5, 8, 8 the answer is index 1.
        if (cost <= army.leader_points && (!best || cost > army.ready[*best].fighter.cost)) best = index;
    }
    return best;
}

// Checks nothing: the caller must know that the index exists and that the points cover the cost.
void Deploy(Army& army, int ready_index) {
    army.leader_points -= Transfer(army.ready, ready_index, army.fight).fighter.cost;
}

}  // namespace

Battle::Battle(const VQData::Tables& tables, const Lineup& own, const Lineup& enemy, Control control, std::int64_t seed)
    : field_{.tables = &tables, .dice = VQLib::Random48(seed)}, control_(control) {
    field_.Tell(MSG_FIGHT_BEGIN_R{});
    Open(field_.armies[0], EFIGHTER::kOwn, own);
    Open(field_.armies[1], EFIGHTER::kEnemy, enemy);
    field_.Tell(MSG_FIGHT_INIT_END_R{});
    Advance();
}

void Battle::Open(Army& army, EFIGHTER side, const Lineup& lineup) {
    const int hp = std::max(Capped(lineup.hp), 1);
    army = {.side = side, .hp = hp, .max_hp = hp, .leader_points = kFirstLeaderPoints};
    field_.Tell(MSG_FIGHT_INIT_SIDE_R{.side = side,
                                      .level = lineup.level,
                                      .name = lineup.name,
                                      .leader_points = army.leader_points,
                                      .max_hp = hp,
                                      .hp = hp});
    for (const Fighter& listed : lineup.fighters) {
        // The reference points into `army.idle` and holds only until the next card is added.
        // Frames go out in list order, because later ones name a card by its position.
        const Fighter& fighter = army.idle.emplace_back(Sound(listed)).fighter;
        const FighterStats stats{fighter.cost, fighter.hp, fighter.hp, fighter.attack};
        if (!fighter.IsHero()) {
            field_.Tell(MSG_FIGHT_INIT_CARD_R{.stats = stats, .card = {fighter.level, fighter.card_id}});
            continue;
        }
        field_.Tell(
            MSG_FIGHT_INIT_HERO_R{.stats = stats, .hero = {lineup.woman, fighter.star, fighter.sect, fighter.level}});
        for (const Skill& skill : fighter.skills)
            field_.Tell(MSG_FIGHT_INIT_BOOK_R{.book = {skill.level, skill.book->id}});
    }
}

void Battle::Pick(std::span<const int> ready_indices) {
    if (winner_) return;
    Army& army = OnTurn();
    // The picks name the list as the player saw it, and it shrinks with each card that leaves.
    std::vector<int> as_seen(army.ready.size());
    std::iota(as_seen.begin(), as_seen.end(), 0);
    for (const int pick : ready_indices) {
        // With ready cards A, B, C and picks 0, 2, A leaves first and `as_seen` becomes 1, 2. Pick
        // 2 is then found at place 1, which is where C now stands, and 1 is what the client is
        // told.
        const auto found = std::ranges::find(as_seen, pick);
        const int index = static_cast<int>(found - as_seen.begin());
        // The test for a missing pick has to come first, as `index` would then lie past the end of
        // `ready`.
        if (found == as_seen.end() || army.ready[index].fighter.cost > army.leader_points) continue;
        as_seen.erase(found);
        Deploy(army, index);
        field_.Tell(MSG_FIGHT_READY_FIGHT_R{.side = army.side, .ready_index = index});
    }
    TellLeaderPoints(army, 0);  // The client has shown the price already.
    Fight(army);
    Advance();
}

void Battle::RunOn() {
    if (winner_) return;
    control_ = Control::kAutomatic;
    PickStrongest(OnTurn());
    // The waiting turn has had its `BeginTurn`, so it is finished here. Going straight to
    // `Advance` would give it points and a draw twice.
    Fight(OnTurn());
    Advance();
}

void Battle::Advance() {
    // A round is one turn for each side, so 30 rounds end after 60 turns.
    while (!field_.IsDecided() && turns_ < 2 * kLastRound) {
        Army& army = OnTurn();
        BeginTurn(army);
        const bool players_choice = army.side == EFIGHTER::kOwn && control_ == Control::kManual;
        // A player who can afford nothing is not asked; the turn goes straight on to the fight.
        if (players_choice && StrongestAffordable(army)) return field_.Tell(MSG_FIGHT_READY_WAIT_R{});
        PickStrongest(army);
        Fight(army);
    }
    // Only the enemy's state is looked at: running out of rounds counts as a loss, and if both
    // sides are beaten the player wins.
    winner_ = field_.armies[1].IsBeaten() ? EFIGHTER::kOwn : EFIGHTER::kEnemy;
    field_.Tell(MSG_FIGHT_WIN_R{.winner = *winner_});
}

void Battle::BeginTurn(Army& army) {
    const int round = turns_ / 2 + 1;
    if (army.side == EFIGHTER::kOwn) {
        // Copied before the ranks close, so cards that fell in the previous turn still stand in
        // these fight lists.
        round_starts_.push_back(field_.armies);
        field_.Tell(MSG_FIGHT_BEGIN_HUIHE_R{.round = round});
    }
    // The gain is told in full even at the cap: a positive change is what makes the client close its ranks too.
    army.AddLeaderPoints(kLeaderPointsPerTurn);
    TellLeaderPoints(army, kLeaderPointsPerTurn);
    // Must precede the draw: a card sent back to the idle list can be drawn again in this very
    // turn.
    for (Army& either : field_.armies) either.CloseRanks();

    // In round 1 `turns_` is 0 or 1, which makes it a valid index here: the player draws three
    // cards, the enemy one.
    for (int draws = round == 1 ? kFirstDraws[turns_] : 1; draws > 0 && !army.idle.empty(); --draws) {
        const int index = field_.dice.Below(SizeOf(army.idle));
        Transfer(army.idle, index, army.ready);
        field_.Tell(MSG_FIGHT_ADD_IDLE_READY_R{.side = army.side, .idle_index = index});
    }
}

void Battle::PickStrongest(Army& army) {
    const int points = army.leader_points;
    // Ends even with free cards, since each pass takes one out of `ready`. With 18 points and
    // costs 10, 9, 6 it sends the 10 and then the 6, and one change of -16 is told.
    while (const std::optional<int> index = StrongestAffordable(army)) {
        Deploy(army, *index);
        field_.Tell(MSG_FIGHT_ADD_READY_FIGHT_R{.side = army.side, .ready_index = *index});
    }
    if (army.leader_points != points) TellLeaderPoints(army, army.leader_points - points);
}

void Battle::Fight(Army& army) {
    for (int index = 0; index < SizeOf(army.fight) && !field_.IsDecided(); ++index) Move(field_, army, index).Play();
    ++turns_;
}

void Battle::TellLeaderPoints(const Army& army, int change) {
    field_.Tell(MSG_FIGHT_ADD_POWER_R{.side = army.side, .change = change, .leader_points = army.leader_points});
}

}  // namespace server
