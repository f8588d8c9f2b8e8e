// What the rules of stages, towers and travel refuse, and what a new day renews.
#include "net/messages.h"
#include "server/server_fixture.h"

namespace test {
namespace {

using namespace VQMSG;

constexpr std::time_t kDay = 24 * 60 * 60;

// Gives the tests a role whose strength is beyond doubt, so that a refusal comes from a rule and
// not from a lost fight.
class AdventureRulesTest : public ServerTest {
protected:
    // Writes straight into the server's copy of the player. reached is the last stage passed, with
    // 0 for a new journey.
    ScriptedClient& PlayStrong(int reached) {
        ScriptedClient& client = Play();
        Edit(client, [reached](server::Player& player) {
            player.Info().level = 30;
            player.Info().hero_level = 200;
            player.Info().stamina = 900;
            player.Info().stage_id = reached;
        });
        return client;
    }
    // Returns the answer to the request to start. The MSG_FIGHT_AUTO after it plays the fight to
    // its end, so that none is left open for the next call; it goes out after a refusal too.
    static int Fight(ScriptedClient& client, int stage_id, StageMode mode = StageMode::kFight) {
        const int result = client.Ask<MSG_GK_FIGHT_R>(MSG_GK_FIGHT{.stage_id = stage_id, .mode = mode}).result;
        client.Send(MSG_FIGHT_AUTO{});
        return result;
    }
    static int Climb(ScriptedClient& client, int floor) {
        const int result =
            client.Ask<MSG_S2C_REP_TOWER_FIGNT>(MSG_C2S_TOWER_FIGHT{.tower_id = 1, .floor = floor}).result;
        client.Send(MSG_FIGHT_AUTO{});
        return result;
    }
};

TEST_F(AdventureRulesTest, StagesComeInOrderAndRewardsOnce) {
    ScriptedClient& client = PlayStrong(0);
    const auto open_box = [&] { return client.Ask<MSG_GET_GK_BOK_R>(MSG_GET_GK_BOK{.stage_id = 2}).result; };
    const auto take_pass = [&] { return client.Ask<MSG_GK_REWARD_R>(MSG_GK_REWARD{.stage_id = 4}).result; };
    const auto take_break = [&] {
        return client.Ask<MSG_GET_SECTION_BREAK_REWARD_R>(MSG_GET_SECTION_BREAK_REWARD{.stage_id = 4}).result;
    };
    // Nothing is passed yet, so neither the box at 2 opens nor can stage 1 be swept.
    EXPECT_EQ(open_box(), kRefused);
    EXPECT_EQ(Fight(client, 1, StageMode::kSweepOnce), kRefused);
    EXPECT_EQ(Fight(client, 1), kSuccess);
    // Stage 2 is the box and cannot be fought, and stage 3 stays shut until that box has been
    // opened.
    EXPECT_EQ(Fight(client, 2), kRefused);
    EXPECT_EQ(Fight(client, 3), kRefused);
    EXPECT_EQ(take_pass(), kRefused);

    EXPECT_EQ(open_box(), kSuccess);
    EXPECT_EQ(open_box(), kSuccess);
    // Read after the box was opened twice, and the 20 gold is still to come: it arrives with the
    // first win at stage 3. Repeated wins further down must not pay it again.
    const int gold_with_the_box = RoleOf(client).info.gold + 20;
    EXPECT_EQ(Fight(client, 3), kSuccess);
    EXPECT_EQ(RoleOf(client).info.gold, gold_with_the_box);
    EXPECT_EQ(Fight(client, 5), kSuccess);  // The reward may wait.
    EXPECT_EQ(take_pass(), kSuccess);
    // Taking the reward of stage 4 late must not set progress back from 5 to 4.
    EXPECT_EQ(RoleOf(client).info.stage_id, 5);
    EXPECT_EQ(take_pass(), kRefused);
    EXPECT_EQ(take_break(), kRefused);

    // Brings stages 1 and 3 to three wins each, after which the section reward that was just
    // refused can be taken.
    for (const int stage : {1, 1, 3, 3}) Fight(client, stage);
    EXPECT_EQ(RoleOf(client).info.gold, gold_with_the_box);
    EXPECT_EQ(take_break(), kSuccess);
    EXPECT_EQ(take_break(), kRefused);
    EXPECT_EQ(Fight(client, 1, StageMode::kSweepTen), kRefused);
    for (int sweep = 0; sweep < 20; ++sweep) ASSERT_EQ(Fight(client, 1, StageMode::kSweepOnce), kSuccess);
    // Asks for a stage that was not swept before, so the refusal cannot come from a count kept for
    // stage 1 alone.
    EXPECT_EQ(Fight(client, 3, StageMode::kSweepOnce), kRefused);
}

TEST_F(AdventureRulesTest, EveryStarBringsIncomeOnceADay) {
    ScriptedClient& client = PlayStrong(0);
    const auto collect = [&] { return client.Ask<MSG_GET_PVE_DAILY_REWARD_R>(MSG_GET_PVE_DAILY_REWARD{}).result; };
    // Two wins at stage 1 earn two stars. They bring nothing on the same day and 2 * 12 = 24 on
    // the next.
    for (const int stage : {1, 1}) Fight(client, stage);
    EXPECT_EQ(collect(), kRefused);

    LetPass(kDay);
    EXPECT_EQ(collect(), kSuccess);
    EXPECT_EQ(client.Last<MSG_MONEY_R>().change, 2 * 12);
    // The new day also clears the stage's count of fights.
    EXPECT_EQ(RoleOf(client).stages.at(1).fights_today, 0);
    EXPECT_EQ(collect(), kRefused);
}

TEST_F(AdventureRulesTest, ATowerIsClimbedInOrderAndResetWithinItsLimit) {
    using Sweep = MSG_S2C_REP_TOWER_FIGHT_ALL;
    ScriptedClient& client = PlayStrong(40);
    const auto enter = [&](int id) { return client.Ask<MSG_S2C_REP_ENTRY_TOWER>(MSG_C2S_ENTRY_TOWER{.tower_id = id}); };
    const auto sweep = [&] { return client.Ask<Sweep>(MSG_C2S_TOWER_FIGHT_ALL{.tower_id = 1}).result; };
    const auto reset = [&] {
        return client.Ask<MSG_S2C_REP_TOWER_FIGHT_RESET_CD>(MSG_C2S_TOWER_FIGHT_RESET_CD{.tower_id = 1}).result;
    };
    EXPECT_EQ(enter(2).result, kRefused);
    EXPECT_EQ(enter(1).result, kSuccess);
    // Entering the tower a second time is refused, and so is a reset while no floor has been
    // climbed.
    EXPECT_EQ(enter(1).result, kRefused);
    EXPECT_EQ(reset(), kRefused);
    EXPECT_EQ(sweep(), Sweep::kNeverCleared);
    EXPECT_EQ(Climb(client, 2), kRefused);
    for (int floor = 1; floor <= 10; ++floor) ASSERT_EQ(Climb(client, floor), kSuccess);
    EXPECT_EQ(Climb(client, 10), kRefused);
    // The same request gets a new reason as each obstacle goes: never cleared, then VIP level too
    // low, then cooling down.
    EXPECT_EQ(sweep(), Sweep::kVipTooLow);

    Edit(client, [](server::Player& player) {
        player.GetRole().vip_level = 4;
        // One short of the first price of 20.
        player.Info().gold = 19;
    });
    EXPECT_EQ(reset(), kRefused);
    Edit(client, [](server::Player& player) { player.Info().gold = 1000; });
    EXPECT_EQ(sweep(), Sweep::kCoolingDown);
    // Each reset costs 20 more than the last and allows one sweep. Together they take 120 of the
    // 1000 gold, so the refusal after the loop is the daily limit and not an empty purse.
    for (const int price : {20, 40, 60}) {
        ASSERT_EQ(reset(), kSuccess);
        EXPECT_EQ(client.Last<MSG_GOLD_R>().change, -price);
        ASSERT_EQ(sweep(), kSuccess);
    }
    EXPECT_EQ(reset(), kRefused);

    LetPass(kDay);
    EXPECT_EQ(reset(), kSuccess);
    // The first reset of the new day is free: no change of gold is reported.
    EXPECT_TRUE(client.All<MSG_GOLD_R>().empty());
    // One floor climbed by hand starts a run, and a sweep is refused while it is under way.
    Climb(client, 1);
    EXPECT_EQ(sweep(), Sweep::kRunUnderWay);
}

TEST_F(AdventureRulesTest, TravelTakesSilverForTheFirstMovesOfADay) {
    ScriptedClient& client = Play();
    const auto move = [&] { return client.Ask<MSG_TRAVEL_MONEY_R>(MSG_TRAVEL_MONEY{}).result; };
    Edit(client, [](server::Player& player) {
        player.Info().silver = 10'000;
        player.Info().gold = 4;
    });
    for (int moves = 1; moves <= 5; ++moves) {
        ASSERT_EQ(move(), kSuccess);
        EXPECT_EQ(client.Last<MSG_TRAVEL_UPDATE_R>().travels_today, moves);
    }
    // Five moves for silver make up the day's share. The sixth is refused, and with 4 gold so is
    // the move for gold.
    EXPECT_EQ(move(), kRefused);
    EXPECT_EQ(client.Ask<MSG_TRAVEL_GOLD_R>(MSG_TRAVEL_GOLD{}).result, kRefused);
    LetPass(kDay);
    EXPECT_EQ(move(), kSuccess);
}

}  // namespace
}  // namespace test
