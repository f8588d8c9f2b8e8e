/*
 * Checks the arena's rules on the test server: who may enter, how ranks move, which opponents are
 * offered, how fights are counted and sold, and when the daily gift returns. Most tests act as
 * clients that send requests and read the answers, with the player's state set directly
 * beforehand. The opponent list and the points are checked on the rule functions themselves.
 */
#include "server/rules/arena.h"

#include "net/messages.h"
#include "server/rules/ladder.h"
#include "server/world.h"
#include "server_fixture.h"

namespace {

using namespace VQMSG;
using server::Player;
using test::ScriptedClient;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::time_t kHour = 3600;

class ArenaRules : public test::ServerTest {
protected:
    // The level has to be raised before the request to join, since the arena refuses lower ones.
    // hero_level decides who wins.
    ScriptedClient& Contend(const std::string& name, int hero_level = 1) {
        ScriptedClient& client = Play(name);
        Edit(client, [=](Player& player) {
            player.Info().level = 10;
            player.Info().hero_level = hero_level;
        });
        client.Send(MSG_FIGHT_ADD_PVP{});
        return client;
    }

    // Sends the request to join once more. For a player already on the ladder it just tells the
    // rank, so asking moves nobody.
    static int RankOf(ScriptedClient& client) { return client.Ask<MSG_FIGHT_ADD_PVP_R>(MSG_FIGHT_ADD_PVP{}).rank; }

    // True when a fight was played to its end, won or lost. A refused request brings no
    // MSG_FIGHT_END_R.
    static bool Fights(ScriptedClient& client, int target_id) {
        client.Send(MSG_FIGHT_PVP{.target_id = target_id});
        return !client.All<MSG_FIGHT_END_R>().empty();
    }
};

TEST_F(ArenaRules, AreClosedBelowTheirLevel) {
    ScriptedClient& client = Play();
    EXPECT_NE(client.Ask<MSG_FIGHT_ADD_PVP_R>(MSG_FIGHT_ADD_PVP{}).result, kSuccess);
    EXPECT_NE(client.Ask<MSG_FIGHT_GET_LIST_R>(MSG_FIGHT_GET_LIST{}).result, kSuccess);
    EXPECT_NE(client.Ask<MSG_FIGHT_PVP_GET_REWARD_R>(MSG_FIGHT_PVP_GET_REWARD{}).result, kSuccess);
    EXPECT_FALSE(Fights(client, 200));
}

TEST_F(ArenaRules, AWinnerRisesButNeverSinksAndTheLadderIsSaved) {
    ScriptedClient& weak = Contend("弱者");
    ScriptedClient& strong = Contend("强者", 60);
    // The first win trades places: the later comer goes from 202 to 201. In the second the winner
    // already stands higher, so both ranks stay.
    for (int fight = 0; fight < 2; ++fight) {
        ASSERT_TRUE(Fights(strong, weak.role_id));
        EXPECT_EQ(RankOf(strong), 201);
        EXPECT_EQ(RankOf(weak), 202);
    }
    const auto foes = weak.Ask<MSG_FIGHT_GET_CHOUREN_R>(MSG_FIGHT_GET_CHOUREN{}).opponents;
    EXPECT_EQ(foes[0].name.View(), "强者");
    // Two attacks by the same player fill one entry; id 0 marks the next as empty.
    EXPECT_EQ(foes[1].id, 0);
    EXPECT_EQ(RoleOf(strong).feats.arena_wins, 2);
    EXPECT_EQ(RoleOf(strong).feats.best_arena_rank, 201);

    Restart();
    EXPECT_EQ(RankOf(Play("弱者")), 202);
}

TEST_F(ArenaRules, OfferFiveOpponentsAtEveryRank) {
    Servers().WithWorld([](server::World& world) {
        const server::Ladder ladder(world);
        // At the top there is nobody above, so the places are filled from below. Rank 7 gets its
        // direct neighbours, while at rank 100 the steps are 5 wide: 75 to 95.
        EXPECT_THAT(ladder.OpponentsOf(1, 5), ElementsAre(2, 3, 4, 5, 6));
        EXPECT_THAT(ladder.OpponentsOf(3, 5), ElementsAre(1, 2, 4, 5, 6));
        EXPECT_THAT(ladder.OpponentsOf(7, 5), ElementsAre(2, 3, 4, 5, 6));
        EXPECT_THAT(ladder.OpponentsOf(100, 5), ElementsAre(75, 80, 85, 90, 95));
    });
}

TEST_F(ArenaRules, CountTheDaysFightsAndSellTwoMore) {
    ScriptedClient& client = Contend("青衫客");
    // Unknown ids and the player's own are refused without using up a fight, as the five that
    // follow still take place.
    for (const int nobody : {0, -1, 999, client.role_id}) EXPECT_FALSE(Fights(client, nobody));
    for (int fight = 0; fight < 5; ++fight) EXPECT_TRUE(Fights(client, 1));
    EXPECT_FALSE(Fights(client, 1));

    const int gold = RoleOf(client).info.gold;
    // The third purchase is refused: two fights at 20 gold each make the 40 below.
    for (int attempt = 0; attempt < 3; ++attempt) client.Send(MSG_FIGHT_PVP_BUY{});
    EXPECT_EQ(client.Last<MSG_FIGHT_PVP_INFO_R>().arena.bought_today, 2);
    EXPECT_EQ(RoleOf(client).info.gold, gold - 40);
    EXPECT_TRUE(Fights(client, 1));

    LetPass(24 * kHour);
    // One gold short of the price, so the purchase fails and bought_today stays at the 0 that the
    // new day brought.
    Edit(client, [](Player& player) { player.Info().gold = 19; });
    const ArenaCounters counters = client.Ask<MSG_FIGHT_PVP_INFO_R>(MSG_FIGHT_PVP_BUY{}).arena;
    EXPECT_EQ(counters.fights_today, 0);
    EXPECT_EQ(counters.bought_today, 0);
}

TEST_F(ArenaRules, RenewTheGiftAtEightInTheEveningAndNotAtMidnight) {
    ScriptedClient& client = Contend("青衫客");
    const auto takes = [&] {
        return client.Ask<MSG_FIGHT_PVP_GET_REWARD_R>(MSG_FIGHT_PVP_GET_REWARD{}).result == kSuccess;
    };
    EXPECT_TRUE(takes());
    // The waits fit a start at 10:00: one second short of ten hours is 19:59:59, and the next
    // second is 20:00. Five hours later it is 01:00, and midnight has renewed nothing.
    LetPass(10 * kHour - 1);
    EXPECT_FALSE(takes());
    EXPECT_THAT(client.All<MSG_GET_DATA_R>(), IsEmpty());
    LetPass(1);
    EXPECT_TRUE(takes());
    LetPass(5 * kHour);
    EXPECT_FALSE(takes());
}

TEST_F(ArenaRules, PointsPayInFullOrNotAtAll) {
    Edit(Play(), [](Player& player) {
        server::GrantArenaPoints(player, 100);
        // A negative price must be refused, or paying would add points. The refused 101 must leave
        // all 100 in place, which the next payment proves by using them up.
        EXPECT_FALSE(server::PayArenaPoints(player, -1));
        EXPECT_FALSE(server::PayArenaPoints(player, 101));
        EXPECT_TRUE(server::PayArenaPoints(player, 100));
        EXPECT_FALSE(server::PayArenaPoints(player, 1));
    });
}

}  // namespace
