/*
 * Tests the list of waiting rewards: claiming one, claiming all, and notices that arrive while the
 * list is open. The daily income and the offered rewards are claimed by different messages but
 * share one list, where a row lasts until the server grants its claim. RowCount follows that list,
 * while the client's state and a restart show what was really paid out.
 */
#include "pve/adventure_fixture.h"
#include "shop/shop_fixture.h"
#include "state/back_reward.h"

namespace {

using namespace VQMSG;
using testing::SizeIs;

class RewardCentreTest : public test::ShopFixture {
protected:
    // Both edits are needed: with the waiting flag alone the income row does not appear, as the
    // test of notices shows.
    static void HaveIncome(server::Player& role) {
        test::Reach(role, 3);
        role.Info().daily_income_waiting = 1;
    }
    // Counts the claim buttons, one to a row.
    size_t RowCount() const { return FindAll({300, 3001}).size(); }
    void GoBack() {
        Tap({100, 1002}, ScreenRoot());
        WaitUntil([this] { return Screen() == ES_MAIN; }, 0.4f);
    }
    static void OfferEveryKind(server::Player& role) {
        role.OfferReward(RewardType::kSilver, 101, 8000);
        role.OfferReward(RewardType::kGold, 102, 50);
        role.OfferReward(RewardType::kCard, 1004201, 1);
        role.OfferReward(RewardType::kBook, 10090003, 2);
        role.OfferReward(RewardType::kEnergy, 103, 600);
        role.OfferReward(RewardType::kStamina, 104, 30);
        role.OfferReward(RewardType::kItem, 11006, 3);
        role.OfferReward(RewardType::kTreasureBox, 10006, 1);
    }
};

TEST_F(RewardCentreTest, AClaimedRewardStaysGoneAndTheScreenCanBeLeftEveryTime) {
    Login(HaveIncome);
    const int gold = GetUserInfo().gold;
    Tap("奖励");
    EXPECT_EQ(RowCount(), 2);
    EXPECT_FALSE(CanTap({600, 100, 1001}, FrameRoot()));
    Tap({300, 3001}, Row("1级新秀礼"));
    // A single frame: the reward box must already cover the buttons beneath it, or a quick second
    // tap could claim again or leave the screen.
    Step();
    ASSERT_TRUE(TopBox());
    EXPECT_FALSE(CanTap({100, 1001}, ScreenRoot()));
    EXPECT_FALSE(CanTap({100, 1002}, ScreenRoot()));
    AwaitRewards();
    EXPECT_EQ(GetUserInfo().gold, gold + 50);
    GoBack();

    Tap("奖励");
    EXPECT_EQ(RowCount(), 1);
    Tap({300, 3001}, Row("每日收益"));
    AwaitRewards();
    EXPECT_TRUE(Shows("奖励都已领完"));
    GoBack();
    ExpectMirrorMatchesServer();

    RestartAndLogin();
    Tap("奖励");
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(RewardCentreTest, ClaimsAllKindsAtOnce) {
    Login(HaveIncome);
    Tap("奖励");
    // The rewards arrive while the list is open and must join the two rows already there.
    WithRole(OfferEveryKind);
    // A copy, since the claims change the state it is compared with.
    const _DBINFO before = GetUserInfo();
    const int income = std::stoi(TextOf({201}, Row("每日收益")));
    ForgetSent();
    Tap("全部领取");
    // Eight offers, the newcomer's gift and the daily income make ten requests, sent together and
    // not one after each box.
    ASSERT_THAT(SentFrames(), SizeIs(10));
    EXPECT_EQ(SentFrames()[0].View().Id(), kIdOf<MSG_GET_PVE_DAILY_REWARD>);
    // The 8000 is the silver offered above; the 2000 and the 10000 come out of other rewards among
    // the ten.
    EXPECT_EQ(GetUserInfo().silver, before.silver + income + 2000 + 8000 + 10000);
    EXPECT_EQ(GetUserInfo().gold, before.gold + 50 + 50);
    EXPECT_EQ(GetUserInfo().stamina, before.stamina + 30);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_FALSE(IsEnabled({100, 1001}, ScreenRoot()));
    AwaitRewards();
    ExpectMirrorMatchesServer();
}

TEST_F(RewardCentreTest, NoticesReplaceTheirLikesAndRefusalsChangeNothing) {
    Login([](server::Player& role) { role.Info().daily_income_waiting = 1; });
    Tap("奖励");
    EXPECT_FALSE(Shows("每日收益"));
    for (const int amount : {70, 90})
        Receive(MSG_S2C_REWARD{.reward = {.key = 900, .reward_id = 77, .amount = amount, .type = RewardType::kGold}});
    // Both notices have the key 900, so the second replaces the first: one gold row beside the
    // newcomer's gift, showing 90 and not 160.
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(TextOf({201}, Row("元宝奖励")), "90");

    // The server knows nothing of this one.
    Tap({300, 3001}, Row("元宝奖励"));
    EXPECT_THAT(Sent<MSG_C2S_GET_REWARD>(), SizeIs(1));
    EXPECT_EQ(RowCount(), 2);

    GoBack();
    Receive(MSG_S2C_REP_GET_REWARD{.reward = {.key = 900}});
    // The answer comes after the screen was left, and must still remove the reward from the state.
    EXPECT_FALSE(GetBackReward().GetMapData().contains(900));
}

PICTURE_TEST(RewardCentreTest, RewardCentre) {
    Login(HaveIncome);
    WithRole(OfferEveryKind);
    Tap("奖励");
    Picture("reward-centre");
    Tap("全部领取");
    AwaitRewards();
    Picture("reward-centre-empty");
}

}  // namespace
