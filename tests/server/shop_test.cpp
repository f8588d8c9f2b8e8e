/*
 * Checks what can be bought, claimed and credited, mostly by sending the requests a client would
 * send and comparing the answers with the role the server holds. Tests set the purse and the VIP
 * level directly, then ask. `Restart` shows that a claim is remembered on disk, and `LetPass`
 * shows which claims come back with a new day.
 */
#include "data/item_ids.h"
#include "net/messages.h"
#include "net/month_card.h"
#include "server/server_fixture.h"

namespace {

using namespace VQMSG;
using server::Player;
using test::ScriptedClient;

constexpr std::time_t kDay = 24 * 3600;

class ShopRulesTest : public test::ServerTest {
protected:
    // Writes the fields directly, so no payment or gain is involved, and the frames of the login
    // are forgotten.
    ScriptedClient& PlayWith(int gold, int vip_level = 0) {
        ScriptedClient& client = Play();
        Edit(client, [=](Player& player) { player.Info().gold = gold, player.GetRole().vip_level = vip_level; });
        return client;
    }
    static bool Pays(ScriptedClient& client, std::string_view order, int amount) {
        return client.Ask<MSG_S2C_REP_PAY_ORDER>(MSG_C2S_PAY_CALLBACK{.order_id = order, .amount = amount}).result ==
               kSuccess;
    }
};

TEST_F(ShopRulesTest, SellsOnlyWhatIsOfferedAndAffordable) {
    const std::pair<int, bool> cases[] = {
        {item_id::kRedPiece, true},     {item_id::kPieceBasket, true},      {item_id::kGoldChest, false},
        {item_id::kMonthCard, false},   {item_id::kFirstInvitation, false}, {item_id::kStaminaPurchase, false},
        {item_id::kHeroSummons, false}, {item_id::kInnerEnergy, false},     {-1, false},
    };
    ScriptedClient& client = PlayWith(100);
    for (const auto& [id, sold] : cases)
        EXPECT_EQ(client.Ask<MSG_ITEM_BUY_R>(MSG_ITEM_BUY{.item_id = id}).result == kSuccess, sold) << id;
    // The two purchases that succeed cost 20 together; the refused ones cost nothing.
    EXPECT_EQ(RoleOf(client).info.gold, 80);
}

TEST_F(ShopRulesTest, AnOrderIsCreditedOnceWhoeverReportsItAndWhenever) {
    // The byte `\xff` is not valid UTF-8, yet the order has to be recognised again after a
    // restart.
    constexpr std::string_view kOrder = "order\xff-1";
    ScriptedClient& first = PlayWith(0);
    // A refused amount does not use up the order: the same id is credited two lines later with 18.
    EXPECT_FALSE(Pays(first, kOrder, 7));
    EXPECT_FALSE(Pays(first, "", 18));
    EXPECT_TRUE(Pays(first, kOrder, 18));
    EXPECT_EQ(first.Last<MSG_S2C_VIP_INFO>().vip_level, 1);
    EXPECT_FALSE(Pays(first, kOrder, 18));

    Restart();
    ScriptedClient& again = Play();
    // Neither another amount nor another role makes a credited order new.
    EXPECT_FALSE(Pays(again, kOrder, 648));
    EXPECT_FALSE(Pays(Play("白衣客"), kOrder, 18));
    // A single payment of 18 counts as 180 towards the recharge total, and the purse, empty at
    // first, holds 10 more than that.
    EXPECT_EQ(RoleOf(again).info.gold, 190);
    EXPECT_EQ(RoleOf(again).info.recharge_total, 180);
}

TEST_F(ShopRulesTest, WhatIsDailyReturnsAtMidnightAndNotAtARestart) {
    // The card's gold, the daily package, the privilege package, and silver until the allowance is used up.
    const auto take_all = [](ScriptedClient& client) {
        const auto package = [&](VipGiftKind kind) {
            return client.Ask<MSG_S2C_REP_GET_VIP_GIFT>(MSG_C2S_GET_VIP_GIFT{.kind = kind, .vip_level = 1}).result;
        };
        // One entry per offer, 1 for taken and 0 for refused; the last counts the silver purchases
        // that succeeded.
        std::vector<int> taken{client.Ask<MSG_S2C_REP_MONTH_CARD_GET_GOLD>(MSG_C2S_MONTH_CARD_GET_GOLD{}).result == 0,
                               package(VipGiftKind::kDaily) == 0, package(VipGiftKind::kPrivilege) == 0, 0};
        const MSG_C2S_VIP_BUY_GOODS silver{.kind = VipGoodsKind::kSilver};
        // Seven tries go beyond the allowance, so a result of 5 shows where it ends.
        for (int i = 0; i < 7; ++i) taken.back() += client.Ask<MSG_S2C_REP_VIP_BUY_GOODS>(silver).result == 0;
        return taken;
    };
    ScriptedClient& client = PlayWith(5000);
    // The role starts at VIP level 0, and the packages below are those of level 1, so nothing
    // after this makes sense unless the order is credited.
    ASSERT_TRUE(Pays(client, "order", 6));
    Edit(client, [](Player& player) { player.Grant({.items = {{item_id::kMonthCard, 1}}}); });
    EXPECT_EQ(take_all(client), std::vector({1, 1, 1, 5}));
    // The order turns 5000 into 5060 and the card gives 120. The packages take 15 and 50, and the
    // five silver purchases cost 10 more each time, 150 in all, which leaves 4965.
    EXPECT_EQ(RoleOf(client).info.gold, 5060 + 120 - 15 - 50 - (10 + 20 + 30 + 40 + 50));

    Restart();
    ScriptedClient& again = Play();
    EXPECT_EQ(take_all(again), std::vector({0, 0, 0, 0}));
    LetPass(kDay);
    // The privilege package stays taken on the next day; the other three come back.
    EXPECT_EQ(take_all(again), std::vector({1, 1, 0, 5}));
    // Now 30 days after the card was granted. Its 30 days include the first one, so its gold has
    // ended while the daily package and the silver go on.
    LetPass(29 * kDay);
    EXPECT_EQ(take_all(again), std::vector({0, 1, 0, 5}));
}

TEST_F(ShopRulesTest, ACardBoughtAgainGivesNoSecondGoldOnTheSameDay) {
    // A fresh role for each pair, so no claim carries over from the case before. The pairs cover
    // the same card again and a change of type in both directions.
    const struct {
        std::string name;
        int first;
        int second;
    } cases[] = {{"甲子客", item_id::kMonthCard, item_id::kMonthCard},
                 {"乙丑客", item_id::kMonthCard, item_id::kSeasonCard},
                 {"丙寅客", item_id::kSeasonCard, item_id::kMonthCard}};
    for (const auto& [name, first, second] : cases) {
        ScriptedClient& client = Play(name);
        const auto take_gold = [&] {
            return client.Ask<MSG_S2C_REP_MONTH_CARD_GET_GOLD>(MSG_C2S_MONTH_CARD_GET_GOLD{}).result == kSuccess;
        };
        Edit(client, [first](Player& player) { player.Grant({.items = {{first, 1}}}); });
        EXPECT_TRUE(take_gold()) << first;
        Edit(client, [second](Player& player) { player.Grant({.items = {{second, 1}}}); });
        // Taken before the next request, because `Ask` forgets the frames that the second card
        // caused.
        const std::vector<MSG_USERINFO_R> records = client.All<MSG_USERINFO_R>();
        EXPECT_FALSE(take_gold()) << first << " then " << second;
        // Without any record this is 0, which cannot equal the date of a claim, so a silent server
        // fails too.
        const int told = records.empty() ? 0 : records.back().info.month_card.claim_date.Get();
        EXPECT_EQ(told, RoleOf(client).info.month_card.claim_date) << "the client learns that the gold was taken";
        LetPass(kDay);
        EXPECT_TRUE(take_gold()) << first << " then " << second;
        // The gold follows the type the role has now, whichever card came first.
        EXPECT_EQ(client.Last<MSG_GOLD_R>().change, DailyGoldOf(RoleOf(client).info.month_card.type));
    }
}

TEST_F(ShopRulesTest, RefusesPackagesAboveTheLevelOrThePurseAndUnknownKinds) {
    ScriptedClient& client = PlayWith(99, 2);
    // In order: a level above the role's 2, a price above its 99 gold, a level that has no
    // package, and an unknown kind.
    const MSG_C2S_GET_VIP_GIFT requests[] = {{.kind = VipGiftKind::kDaily, .vip_level = 3},
                                             {.kind = VipGiftKind::kPrivilege, .vip_level = 2},
                                             {.kind = VipGiftKind::kDaily, .vip_level = 0},
                                             {.kind = VipGiftKind{8}, .vip_level = 1}};
    for (const auto& request : requests) EXPECT_EQ(client.Ask<MSG_S2C_REP_GET_VIP_GIFT>(request).result, kRefused);
    EXPECT_EQ(client.Ask<MSG_S2C_REP_VIP_BUY_GOODS>(MSG_C2S_VIP_BUY_GOODS{.kind = VipGoodsKind{3}}).result, kRefused);
    EXPECT_EQ(RoleOf(client).info.gold, 99);
}

TEST_F(ShopRulesTest, ARewardIsWorthWhatWasOfferedAndOnlyOnce) {
    ScriptedClient& client = PlayWith(0);
    Edit(client, [](Player& player) { player.OfferReward(RewardType::kGold, 0, 50); });
    MSG_C2S_GET_REWARD claim{.reward = client.Last<MSG_S2C_REWARD>().reward};
    // The client asks for 5000 but gets the 50 that was offered: the amount in the claim does not
    // count.
    claim.reward.amount = 5000;
    EXPECT_EQ(client.Ask<MSG_S2C_REP_GET_REWARD>(claim).result, kSuccess);
    EXPECT_EQ(client.Ask<MSG_S2C_REP_GET_REWARD>(claim).result, kRefused);
    EXPECT_EQ(RoleOf(client).info.gold, 50);
}

TEST_F(ShopRulesTest, EachNewbieGiftIsOfferedOnceItsLevelIsReached) {
    ScriptedClient& client = Play();
    EXPECT_EQ(client.All<MSG_S2C_REWARD>().size(), 1);
    Edit(client, [](Player& player) { player.Grant({.exp = 1'000'000'000}); });
    // `Edit` forgot the first offer, so these 3 are new. None was claimed, so the login after the
    // restart offers all 1 + 3 = 4 again.
    EXPECT_EQ(client.All<MSG_S2C_REWARD>().size(), 3);
    Restart();
    EXPECT_EQ(Play().All<MSG_S2C_REWARD>().size(), 4);
}

}  // namespace
