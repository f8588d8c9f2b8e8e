/*
 * Checks the client's record of a player's progress: stages, chess gains, VIP levels, growth
 * rewards and recruiting. Most tests hand reply messages straight to the stores and then ask for
 * the derived numbers, often comparing them with the data tables. Extreme values are mixed in, to
 * show that sums stop at the limits of int and that levels without a row are refused. One test
 * logs in, because it follows the chess gains into the messages sent to the server.
 */
#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "net/chess_seal.h"
#include "state/back_gk_info.h"
#include "state/back_grow_up_reward.h"
#include "state/back_qiju.h"
#include "state/back_vip.h"
#include "state/back_wulinpu.h"
#include "state/back_zhaomu.h"
#include "state/player.h"
#include "support/game_test.h"

namespace VQBack {
namespace {

using namespace VQMSG;
using VQData::GrowUpRow;

// Adding anything to it would overflow, so a sum that meets it has to stop there.
constexpr int kHuge = std::numeric_limits<int>::max();

class Progress : public test::GameTest {
protected:
    void SetUp() override { Start(); }

    // The first chapter is a fight, a box, a fight and the reward; the second starts with two fights.
    static void Pass(int stage_id, int break_level, int sweeps = 0) {
        // Sends one stage in a list of its own. A second call for the same stage replaces its
        // values and leaves the other stages alone.
        MSG_UPDATE_GKINFO_R update;
        update.list.Add({.id = stage_id, .break_level = break_level, .sweeps_today = sweeps});
        GetBackGKInfo().OnRecvGKInfoR(update);
    }
    static int IncomeOf(int stage_id) { return GetData().stages->GetData(stage_id)->daily_income; }
};

TEST_F(Progress, ASectionIsPassedAndBrokenByItsFightsAlone) {
    const CBackGKInfo& stages = GetBackGKInfo();
    Pass(1, 2);
    // Stage 2 is the box, so the chapter still lacks the fight at stage 3. Stage 4, the reward, is
    // never passed and is not missed.
    Pass(2, 0);
    EXPECT_FALSE(stages.IsSectionPassed(1));
    Pass(3, 1);
    EXPECT_TRUE(stages.IsSectionPassed(1));
    EXPECT_FALSE(stages.IsSectionBreaked(1));
    // A fight counts as broken at level 2; level 1 was enough only for passing.
    Pass(3, 2);
    EXPECT_TRUE(stages.IsSectionBreaked(1));
    EXPECT_FALSE(stages.IsSectionPassed(999));  // which has no fight
}

TEST_F(Progress, CountsStarsIncomeAndSweeps) {
    const CBackGKInfo& stages = GetBackGKInfo();
    // A break level of b counts b + 1 times. Chapter 1 therefore has 3 + 1 = 4 stars, and its
    // income is three times that of stage 1 plus once that of stage 3.
    Pass(1, 2, 4);
    Pass(3, 0);
    Pass(5, 1, 3);
    Pass(6, 2);
    // A stage without a row adds neither stars nor income.
    Pass(99999, 2);
    GetBackGKInfo().OnRecvGKIdR({.stage_id = 5});

    EXPECT_EQ(stages.GetCurrentBreakNum(1), 4);
    EXPECT_EQ(stages.GetCurrentBreakNum(2), 2);  // stage 6 lies beyond the current one
    EXPECT_EQ(stages.GetCurrentBreakNum(3), 0);
    EXPECT_EQ(stages.GetSectionDailyReward(1), 3 * IncomeOf(1) + IncomeOf(3));
    // Income, unlike the stars, also includes stage 6 beyond the current one.
    EXPECT_EQ(stages.GetDailyReward(), stages.GetSectionDailyReward(1) + 2 * IncomeOf(5) + 3 * IncomeOf(6));
    EXPECT_EQ(stages.GetCurrentSweepTimes(), 7);

    // Both the level plus one and the sum with the three sweeps of stage 5 would overflow; the
    // totals stay at the largest int.
    Pass(1, kHuge, kHuge);
    EXPECT_EQ(stages.GetCurrentBreakNum(1), kHuge);
    EXPECT_EQ(stages.GetDailyReward(), kHuge);
    EXPECT_EQ(stages.GetCurrentSweepTimes(), kHuge);
    GetBackGKInfo().OnRecvGKIdR({.stage_id = kHuge});
    // A current stage far outside the table must not make all stages count as reached.
    EXPECT_EQ(stages.GetCurrentBreakNum(1), 0);
}

TEST_F(Progress, ChessGainsCountOnlyOnAnOpenBoard) {
    CBackQiJu& chess = GetBackQiJu();
    chess.AddGetZQ(5);
    // A refused selection opens no board, so its timestamp is ignored and the next gain is lost
    // like the first.
    chess.OnRecvQJInfo(MSG_CHESS_SELECT_R{.result = kRefused, .timestamp = 7});
    chess.AddGetZQ(5);
    EXPECT_EQ(chess.GetCurrentGetZQ(), 0);

    chess.OnRecvQJInfo(MSG_CHESS_INFO_R{.timestamp = 8, .board = {.level_id = 1, .points = 30}, .energy = 4});
    // Level 0 replaces the board's data but leaves points, energy and timestamp from the first
    // message. The gain still counts: 4 + 5 = 9.
    chess.OnRecvQJInfo(MSG_CHESS_INFO_R{.timestamp = 9, .board = {.level_id = 0}});
    chess.AddGetZQ(5);
    EXPECT_EQ(chess.GetCurrentJF(), 30);
    EXPECT_EQ(chess.GetCurrentGetZQ(), 9);
    EXPECT_EQ(chess.GetCurrentTimeStamp(), 8);
    EXPECT_EQ(chess.GetQiJuData().level_id, 0);
}

TEST_F(Progress, ChessGainsReachTheServerUnderTheirCheckWords) {
    Login([](server::Player& role) { role.Info().chess_progress = 3; });
    Silence(MsgId::kChessSave);
    Silence(MsgId::kChessGetData);
    CBackQiJu& chess = GetBackQiJu();
    chess.OnRecvQJInfo(MSG_CHESS_SELECT_R{.timestamp = 777, .board = {.level_id = 4}});
    chess.AddGetJF(100);
    chess.AddGetJF(20);
    chess.AddGetZQ(6);
    // The points passed in are overwritten by the collected 100 + 20, while the combo is kept.
    chess.SendSaveCurrenQJ({.level_id = 4, .points = 1, .combo = 2});
    // Has to come after the save, as it clears the energy and the timestamp that both messages are
    // sealed with.
    chess.SendCurrentGetZQ();
    Settle();

    const auto saved = UnsealBoard(Sent<MSG_CHESS_SAVE>().at(0), 777, RoleId());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.points, 120);
    EXPECT_EQ(saved->energy, 6);
    // The third word is the role's chess progress from the login; with different words the value
    // would not be read back.
    EXPECT_EQ(Unseal(Sent<MSG_CHESS_GETDATA>().at(0).energy, {777, RoleId(), 3}), 6);
    EXPECT_EQ(chess.GetQiJuData().combo, 2);
    EXPECT_EQ(chess.GetCurrentGetZQ(), 0);
    EXPECT_EQ(chess.GetCurrentTimeStamp(), 0);
}

TEST_F(Progress, AVipLevelAllowsWhatItsRowSays) {
    CBackVIP& vip = GetBackVIP();
    const int allowed = GetData().vip_levels->GetData(1)->stamina_purchases;
    vip.OnGetVIPInfo({.recharge_total = 100, .vip_level = 1, .stamina_bought_today = allowed - 1});
    EXPECT_EQ(vip.GetNextVipNeedRechargeMoney(), GetData().vip_levels->GetData(2)->recharge - 100);
    // A refusal must not take over its count, or the one purchase left would be gone.
    vip.OnBuyVIPGoods({.result = kRefused, .kind = VipGoodsKind::kStamina, .bought_today = allowed});
    EXPECT_TRUE(vip.IsCanGetVIPGoods(VipGoodsKind::kStamina));
    vip.OnBuyVIPGoods({.kind = VipGoodsKind::kStamina, .bought_today = allowed});
    EXPECT_FALSE(vip.IsCanGetVIPGoods(VipGoodsKind::kStamina));
    EXPECT_TRUE(vip.IsCanGetVIPGoods(VipGoodsKind::kSilver));

    vip.SetVipLv(kMaxVipLevel);
    EXPECT_TRUE(vip.IsMaxVipLv() && vip.CanSweep10OrNot());
    EXPECT_EQ(vip.GetNextVipMoney(), 0);
    // Neither level has a row. A count of -1 lies below any limit, so it can only be the level
    // that refuses the silver.
    for (const int level : {kHuge, -kHuge}) {
        vip.OnGetVIPInfo({.vip_level = level, .silver_bought_today = -1});
        EXPECT_FALSE(vip.IsCanGetVIPGoods(VipGoodsKind::kSilver) || vip.CanSweep10OrNot());
        EXPECT_EQ(vip.GetNextVipNeedRechargeMoney(), 0);
    }
}

TEST_F(Progress, AVipLevelWithoutAPackageReadsAsNotDue) {
    CBackVIP& vip = GetBackVIP();
    MSG_S2C_REP_GET_VIP_GIFT reply{.kind = VipGiftKind::kDaily};
    reply.gifts.fill(GiftState::kClaimed);
    vip.OnGetVIPGift(reply);
    EXPECT_TRUE(vip.IsVipDailyPackageHaveGet(1) && vip.IsVipDailyPackageHaveGet(20));
    EXPECT_FALSE(vip.IsVipDailyPackageHaveGet(21));
    // The reply was for the daily kind, so the other kind of gift stays untouched.
    EXPECT_EQ(vip.GetVipPrerogativeMsg(1), GiftState::kNotDue);
    for (const int level : {0, -1, 22, kHuge}) EXPECT_EQ(vip.GetVipDailyPackageMsg(level), GiftState::kNotDue);
}

TEST(VipPrice, RisesByItsStepUpToItsCap) {
    // The price is 20 + 3 * 10 = 50 after three purchases and stops at the cap of 100, even where
    // the product would overflow. With a step or a cap of 0 it stays at 20.
    const struct {
        int step, cap, bought, gold;
    } cases[] = {{10, 100, 0, 20}, {10, 100, 3, 50}, {10, 100, kHuge, 100}, {0, 100, 3, 20}, {10, 0, 3, 20}};
    for (const auto& [step, cap, bought, gold] : cases) {
        const auto prices =
            CBackVIP::GetByMoneyFinalPrice({.gold_price = 20, .price_step = step, .price_cap = cap}, bought);
        EXPECT_EQ(prices.gold, gold);
        EXPECT_EQ(prices.silver, 0);
    }
}

TEST_F(Progress, MeasuresEveryGrowUpCondition) {
    CBackGrowUpReward& grow_up = GetPlayer().GetBackGrowUpReward();
    GetUserInfo().level = 7;
    GetUserInfo().meridian_level = 8;
    GetUserInfo().chess_progress = 9;
    GetUserInfo().stage_id = 5;
    for (const int stage_id : {1, 2, 6}) Pass(stage_id, 2);
    Pass(3, 1);
    // 42 is no card, so condition 15 counts three.
    for (const int id : {1001101, 1001102, 1001103, 42}) GetBackCardInfo().AddData(id);
    GetBackBookInfo().AddData(10010101);
    grow_up.OnRecevGetGrowUpAllReward({.progress = {170, 180, 190, 200, 210, 220, 230, 240}});
    // Both calls come after the data is in place, since the conditions are checked against what
    // they work out.
    grow_up.GetJHBrokenAmountAndPassAmount();
    grow_up.RefreshData();

    const std::pair<int, int> values[] = {{1, 7},  {11, 2},   {12, 1},   {13, 8},  {14, 9}, {15, 3},
                                          {16, 1}, {17, 170}, {23, 230}, {25, -1}, {2, -1}, {-kHuge, -1}};
    // Each value is reached exactly and one more is not, which pins down the measure. Types 17 to
    // 23 read the progress from its first entry on, and an unknown type measures -1.
    for (const auto& [type, value] : values) {
        const auto condition = static_cast<GrowUpRow::Condition>(type);
        EXPECT_TRUE(grow_up.IsArriveRequest({.condition = condition, .target = value})) << type;
        EXPECT_FALSE(grow_up.IsArriveRequest({.condition = condition, .target = value + 1})) << type;
    }
    // A rank is better when lower: 240 reaches place 240 but not 239.
    EXPECT_TRUE(grow_up.IsArriveRequest({.condition = GrowUpRow::kBestArenaRank, .target = 240}));
    EXPECT_FALSE(grow_up.IsArriveRequest({.condition = GrowUpRow::kBestArenaRank, .target = 239}));
}

TEST_F(Progress, NoRankYetReachesNoPlace) {
    CBackGrowUpReward& grow_up = GetPlayer().GetBackGrowUpReward();
    const GrowUpRow top_ten{.condition = GrowUpRow::kBestArenaRank, .target = 10};
    EXPECT_FALSE(grow_up.IsArriveRequest(top_ten)) << "before the server has told";
    // Compared as plain numbers, 0 and -3 would be within the top ten; they stand for no rank.
    for (const int rank : {0, -3}) {
        grow_up.OnRecevGetGrowUpAllReward({.progress = {0, 0, 0, 0, 0, 0, 0, rank}});
        EXPECT_FALSE(grow_up.IsArriveRequest(top_ten)) << rank;
    }
    grow_up.OnRecevGetGrowUpAllReward({.progress = {0, 0, 0, 0, 0, 0, 0, 1}});
    EXPECT_TRUE(grow_up.IsArriveRequest(top_ten));
}

TEST_F(Progress, ListsGrowUpRewardsClaimableFirstAndTakenLast) {
    CBackGrowUpReward& grow_up = GetPlayer().GetBackGrowUpReward();
    GetUserInfo().level = 10;  // reaches the rewards 101 and 102
    MSG_S2C_REP_GET_GROW_UP_REWARD_INFO info;
    // The last entry is the arena rank, set so low that it reaches no place.
    info.progress.back() = kHuge;
    grow_up.OnRecevGetGrowUpAllReward(info);
    grow_up.OnRecevGetGrowUpReward({.reward_id = 101});
    grow_up.OnRecevGetGrowUpReward({.reward_id = 102, .result = kRefused});
    grow_up.RefreshData();

    const int size = GetData().grow_up_rewards->GetSize();
    EXPECT_EQ(grow_up.GetDataSize(), size);
    EXPECT_EQ(grow_up.GetCanGetRewardCount(), 1);
    // 102 leads because its refused claim left it claimable, 103 is not reached yet, and the
    // claimed 101 is last. A position outside the list gives 0.
    for (const auto& [index, id] : {std::pair{-1, 0}, {0, 102}, {1, 103}, {size - 1, 101}, {size, 0}}) {
        EXPECT_EQ(grow_up.GetBoxIdByIndex(index), id);
    }

    // The count goes far beyond the list that it describes. The claim that follows is not
    // recorded, and the earlier one is gone with the new message.
    info.claimed.count = kHuge;
    grow_up.OnRecevGetGrowUpAllReward(info);
    grow_up.OnRecevGetGrowUpReward({.reward_id = 101});
    EXPECT_FALSE(grow_up.IsHadGetReward(101));
}

TEST_F(Progress, ARecruitRewardWaitsOnlyAtALevelThatIsReached) {
    // The only waiting reward is the fifth, so it needs level 5 and still waits at level 7.
    for (const auto& [level, waits] : {std::pair{-1, false}, {4, false}, {5, true}, {7, true}}) {
        GetBackZhaoMu().OnRecvRecruitRewardInfo({.recruit_level = level, .recruit_rewards = {0, 0, 0, 0, 1}});
        EXPECT_EQ(GetBackZhaoMu().CanGetRecruitReward(), waits) << level;
    }
}

}  // namespace
}  // namespace VQBack
