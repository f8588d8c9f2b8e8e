// The battle: its stream, its picks, its balance, and how the rules start and end one.
#include "server/battle/battle.h"

#include <set>

#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "net/fight_messages.h"
#include "server/rules/battle.h"
#include "server/server_fixture.h"

namespace {

using namespace VQMSG;
using namespace server;
using testing::ElementsAre;
using Control = Battle::Control;

// The tables load once, when the first call initialises `loaded`, and later calls hand out the
// same object, so rows taken from it by pointer stay good for the whole run. The flag is checked
// at each call, so a failed load is reported by each test that needs the tables and not only by
// the first.
const VQData::CDataManager& Tables() {
    static VQData::CDataManager tables;
    static const bool loaded = tables.InitServer(VQLib::ContentFolder() / "package/data/config");
    EXPECT_TRUE(loaded);
    return tables;
}

Fighter Plain(int cost, int hp, int attack) {
    return {.card_id = 1001101, .cost = cost, .hp = hp, .attack = attack};
}

// A middling robot whose cards know three books each, so that all the books come up in turn.
Lineup Scholars(int seed) {
    // Seeds from 0 up give ranks 60 to 99: seed 17 takes rank 77, and seed 76, the highest used
    // here, takes 96.
    Lineup lineup = LineupOf(Tables(), *Tables().robots->GetData(60 + seed % 40));
    const std::vector<int> books = Tables().books->GetBooksByTypeWithoutExp(0);
    // The counter runs on across the fighters, so a fighter goes on from where the one before
    // stopped. It is advanced before it is used: seed 1 starts at 7 and reads the books at 12, 17
    // and 22, each modulo the number of books.
    size_t next = seed * 7;
    for (Fighter& fighter : lineup.fighters) {
        fighter.skills.clear();
        for (int slot = 0; slot < 3; ++slot)
            fighter.skills.push_back({Tables().books->GetData(books[(next += 5) % books.size()]), 10});
    }
    return lineup;
}

// Keeps the stream's order and skips the frames of other types, so a test can take the first or
// last message of one type by its place in the result.
template <Message M>
std::vector<M> All(const std::vector<OwnedFrame>& frames) {
    std::vector<M> messages;
    for (const OwnedFrame& frame : frames) {
        if (const auto message = frame.View().As<M>()) messages.push_back(*message);
    }
    return messages;
}

TEST(Battle, AlwaysEndsAndUsesEveryMessageOfTheStream) {
    std::set<MsgId> seen;
    for (int seed = 0; seed < 60; ++seed) {
        const Lineup own = Scholars(seed);
        Battle battle(Tables(), own, Scholars(seed + 17), Control::kManual, seed);
        // The seed sets how many picks come before the battle runs on by itself: seed 7 makes
        // three and seed 8 none. That lets RunOn take over from different points.
        for (int picks = 0; picks < seed % 4; ++picks) battle.Pick(std::array{1, 0});
        battle.RunOn();
        // The winner has to be there before the checks below, since a missing one would compare
        // unequal to kOwn and silently choose side 0 as the beaten one.
        ASSERT_TRUE(battle.Winner());
        for (const OwnedFrame& frame : battle.TakeFrames()) seen.insert(frame.Id());

        const Army& army = battle.Now()[0];
        // A fighter moves between these four lists but never leaves them. One that is dropped or
        // doubled on the way would change the sum.
        EXPECT_EQ(army.idle.size() + army.ready.size() + army.fight.size() + army.dead.size(), own.fighters.size());
        // Side 0 is the own one and side 1 the enemy, so the index picks the loser: 1 when kOwn
        // has won, otherwise 0.
        EXPECT_TRUE(battle.Now()[battle.Winner() == EFIGHTER::kOwn ? 1 : 0].IsBeaten());
    }
    // The rules add the stream's last frame.
    for (const int id : {10002, 10006, 10010, 10012, 10014, 10016, 10018, 10020, 10022, 10024, 10026, 10028,
                         10030, 10032, 10102, 10104, 10106, 10108, 10110, 10112, 10113, 10114, 10116, 10121,
                         10122, 10123, 10124, 10125, 10126, 10127, 10128, 10129, 10130, 11002, 11006}) {
        // The ids were gathered over all sixty battles, so no single battle has to produce each of
        // these messages.
        EXPECT_TRUE(seen.contains(MsgId(id))) << id;
    }
}

TEST(Battle, RepeatsWithItsSeed) {
    // Joins the frame bodies of a whole automatic battle, which has run to its end by the time it
    // is constructed. The frame headers are left out of the comparison.
    const auto bytes = [](int seed) {
        std::vector<std::byte> all;
        for (const OwnedFrame& frame :
             Battle(Tables(), Scholars(1), Scholars(2), Control::kAutomatic, seed).TakeFrames())
            all.insert(all.end(), frame.View().Body().begin(), frame.View().Body().end());
        return all;
    };
    // The comparison is made inside EXPECT_TRUE so that a failure doesn't print two whole streams
    // of bytes, as EXPECT_EQ would.
    EXPECT_TRUE(bytes(5) == bytes(5));
    EXPECT_FALSE(bytes(5) == bytes(6));
}

TEST(Battle, TakesPicksInTheirOrderAndPassesOverImpossibleOnes) {
    const Lineup side{.hp = 1000, .fighters = {Plain(7, 100, 1), Plain(7, 100, 1), Plain(7, 100, 1)}};
    Battle battle(Tables(), side, side, Control::kManual, 1);
    // The opening has to end with the wait, which shows that the battle stands still until the
    // picks below arrive.
    EXPECT_EQ(battle.TakeFrames().back().Id(), MsgId::kFightReadyWaitR);

    battle.Pick(std::array{-1, 0, 0, INT_MAX, 2, 1});  // 18 points pay for two
    const std::vector<OwnedFrame> frames = battle.TakeFrames();
    std::vector<int> entered;
    for (const auto& message : All<MSG_FIGHT_READY_FIGHT_R>(frames)) entered.push_back(message.ready_index);
    // Only 0 and 1 come in, in that order. The indices outside the list, the repeated 0 and the 2
    // cost nothing and don't stop the picks after them: 18 points less twice 7 leave the 4 checked
    // below.
    EXPECT_THAT(entered, ElementsAre(0, 1));
    EXPECT_EQ(All<MSG_FIGHT_ADD_POWER_R>(frames).front().leader_points, 4);
    EXPECT_FALSE(battle.Winner());
}

TEST(Battle, IsLostAtTheLastRoundAndBearsAnyValues) {
    // With an attack of 0 neither side can hurt the other, so only the limit on rounds ends this
    // battle, and it then counts as a win for the enemy.
    const Lineup harmless{.hp = 10, .fighters = {Plain(0, 10, 0)}};
    const Battle stalemate(Tables(), harmless, harmless, Control::kAutomatic, 1);
    EXPECT_EQ(stalemate.Winner(), EFIGHTER::kEnemy);
    EXPECT_EQ(stalemate.RoundStarts().size(), Battle::kLastRound);

    // The extremes of int stand in cost, health and attack, where plain sums, differences or
    // negations would overflow. The test asks only that the battle still finds a winner, not
    // which.
    const Lineup absurd{.hp = INT_MIN,
                        .fighters = {Plain(INT_MAX, INT_MIN, INT_MAX), Plain(INT_MIN, INT_MAX, INT_MIN)}};
    EXPECT_TRUE(Battle(Tables(), absurd, absurd, Control::kAutomatic, 1).Winner());
    // A side without fighters has lost at once: even under manual control the winner is known
    // without one pick.
    EXPECT_EQ(Battle(Tables(), harmless, {}, Control::kManual, 1).Winner(), EFIGHTER::kOwn);
}

struct Odds {
    int wins = 0;  // of a hundred battles
    // This is a mean, since each battle adds a hundredth of its rounds: a hundred battles of 6
    // rounds add 0.06 each and give 6.
    double rounds = 0;
};

Odds OddsOf(const Lineup& own, const Lineup& enemy) {
    Odds odds;
    for (int seed = 0; seed < 100; ++seed) {
        // The seeds are fixed, from 0 to 783981 in steps of 7919, so the odds come out the same at
        // each run and the bounds in the tests can't fail by chance.
        const Battle battle(Tables(), own, enemy, Control::kAutomatic, seed * 7919);
        odds.wins += battle.Winner() == EFIGHTER::kOwn;
        odds.rounds += static_cast<double>(battle.RoundStarts().size()) / 100;
    }
    return odds;
}

TEST(Battle, BetweenEqualsIsOpenAndTakesAHandfulOfRounds) {
    // The same lineup stands on both sides, so a win rate far from one half would show that the
    // rules favour a side. From 21 to 79 wins pass, and the mean number of rounds must lie
    // strictly between 3 and 14.
    for (const int rank : {200, 120, 60, 2}) {
        const Lineup robot = LineupOf(Tables(), *Tables().robots->GetData(rank));
        const Odds odds = OddsOf(robot, robot);
        EXPECT_THAT(odds.wins, testing::AllOf(testing::Gt(20), testing::Lt(80))) << rank;
        EXPECT_THAT(odds.rounds, testing::AllOf(testing::Gt(3), testing::Lt(14))) << rank;
    }
}

class BattleRules : public test::ServerTest {
protected:
    // Against a side that falls to the first blow.
    void Start(test::ScriptedClient& client, bool automatic = false) {
        Edit(client, [&](Player& player) {
            // Each callback leaves a mark of its own in the client's stream: a won battle grants 1
            // gold when it is decided, and its end sends the record. That makes their order
            // visible to the tests.
            StartBattle(player, {.enemy = {.hp = 1, .fighters = {Plain(1, 1, 1)}},
                                 .automatic = automatic,
                                 .on_decided = [](Player& winner, bool won) { winner.Grant({.gold = won}); },
                                 .on_over =
                                     [this](Player& ended, bool won) {
                                         outcomes_.push_back(won);
                                         ended.SendRecord();
                                     }});
        });
    }

    // Holds one entry for each battle that is over, in the order they ended. The callback that
    // fills it may run long after Start has returned, so it captures the fixture and no local
    // variable.
    std::vector<bool> outcomes_;
};

// The guide depends on both wins. Before them, it has the player put one card into the team.
TEST_F(BattleRules, ANewRoleWinsTheFirstChapter) {
    Role role = RoleOf(Play());
    // The change is made to a copy of the role, so the team on the server stays empty.
    role.info.team[0] = role.cards.begin()->first;
    const Lineup novice = LineupOf(Tables(), role);
    int fights = 0;
    // The walk expects stage ids to run from 1 without a gap until the first stage of another
    // chapter, because it dereferences each row that it looks up.
    for (int id = 1; Tables().stages->GetData(id)->chapter_number == 1; ++id) {
        const VQData::StageRow& stage = *Tables().stages->GetData(id);
        if (!stage.IsFight()) continue;
        ++fights;
        const Odds odds = OddsOf(novice, LineupOf(Tables(), *Tables().opponents->GetData(stage.opponents[0])));
        // All hundred seeds have to win. A single loss would mean that some new player could get
        // stuck here.
        EXPECT_EQ(odds.wins, 100) << stage.name;
    }
    // Without this count the test would also pass if the chapter held no fight at all.
    EXPECT_EQ(fights, 2);
}

TEST_F(BattleRules, WaitsForThePlayerThenRewardsBeforeTheEndAndOnlyOnce) {
    test::ScriptedClient& client = Play();
    Start(client);
    EXPECT_EQ(client.Ids().back(), MsgId::kFightReadyWaitR);

    client.Send(MSG_FIGHT_READY_WAIT{});
    // A request without picks doesn't end the battle: the server asks again, and no outcome is
    // recorded yet.
    EXPECT_EQ(client.Ids().back(), MsgId::kFightReadyWaitR);
    EXPECT_THAT(outcomes_, ElementsAre());

    client.Send(MSG_FIGHT_AUTO{});
    const std::vector<MsgId> ids = client.Ids();
    // The gold comes from on_decided and so lies between the win and the end, while the user info
    // comes from on_over and follows the end.
    EXPECT_THAT(std::vector(ids.end() - 4, ids.end()),
                ElementsAre(MsgId::kFightWinR, kIdOf<MSG_GOLD_R>, MsgId::kFightEndR, kIdOf<MSG_USERINFO_R>));

    const MSG_FIGHT_AUTO late_auto{};
    const MSG_FIGHT_READY_WAIT late_pick{};
    // Once the battle is over, neither request may bring a reply, a second reward or a second
    // outcome.
    for (const Frame late : {Frame(late_auto), Frame(late_pick)}) {
        client.Send(late);
        EXPECT_THAT(client.Ids(), ElementsAre());
    }
    EXPECT_THAT(outcomes_, ElementsAre(true));
}

TEST_F(BattleRules, ABattleLeftUnfinishedIsLost) {
    test::ScriptedClient& client = Play();
    Start(client);
    Start(client, /*automatic=*/true);
    // The second start closes the waiting battle as lost before its own is won, which is why false
    // stands first.
    EXPECT_THAT(outcomes_, ElementsAre(false, true));

    Start(client);
    client.HangUp();
    test::ScriptedClient& again = Play();
    // The battle didn't survive the connection, so there is nothing left to continue. Its loss has
    // already been recorded as the third outcome.
    again.Send(MSG_FIGHT_AUTO{});
    EXPECT_THAT(again.Ids(), ElementsAre());
    EXPECT_THAT(outcomes_, ElementsAre(false, true, false));
}

}  // namespace
