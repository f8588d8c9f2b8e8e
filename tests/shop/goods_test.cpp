/*
 * Checks the price rule by itself, then plays the shop as a user would: a test edits the role at
 * login, taps through the screens, and reads labels, the client's state and the messages sent.
 * Silence and Receive replace the server's answers where a refusal or a missing reply is wanted.
 * Many tests end by comparing the client's copy of the role with the server's.
 */
#include <algorithm>

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/price.h"
#include "data/shop_tables.h"
#include "engine/button.h"
#include "shop/shop_fixture.h"
#include "state/back_item.h"
#include "state/back_vip.h"

namespace {

using namespace VQMSG;
using testing::IsEmpty;
using testing::SizeIs;
using GoodsTest = test::ShopFixture;

constexpr int kPrice = 400;
constexpr int kHeld = 101;
constexpr int kRoastChicken = 20001;

// With a base of 20, a step of 10 and a cap of 45, two earlier purchases give 20 + 2 * 10 = 40,
// and three give 50, cut to 45. A step or a cap of 0 leaves the base price, as does any other
// item. INT_MAX purchases must end at the cap as well, although the plain product would overflow
// an int.
TEST(PriceTest, OnlyTheGourdRisesAndOnlyWithAStepAndACap) {
    const struct {
        int id, step, cap, bought, gold;
    } cases[] = {
        {item_id::kEnergyGourd, 10, 45, 2, 40}, {item_id::kEnergyGourd, 10, 45, 3, 45},
        {item_id::kEnergyGourd, 0, 45, 3, 20},  {item_id::kEnergyGourd, 10, 0, 3, 20},
        {kRoastChicken, 10, 45, 3, 20},         {item_id::kEnergyGourd, 10, 45, INT_MAX, 45},
    };
    for (const auto& [id, step, cap, bought, gold] : cases) {
        const VQData::Prices prices =
            VQData::ShopPrices({.id = id, .gold_price = 20, .price_step = step, .price_cap = cap}, bought);
        EXPECT_EQ(prices.gold, gold) << id << " after " << bought;
        EXPECT_EQ(prices.silver, 0);
    }
}

TEST_F(GoodsTest, EachTabLeadsToItsScreenAndBack) {
    const std::pair<std::string_view, ESTATUS> tabs[] = {
        {"元宝充值", ES_SHOP_GOODS},         {"藏珍阁", ES_SHOP_GOODS},          {"贵宾特权", ES_PREROGATIVEFUN},
        {"尊享礼包", ES_PREROGATIVEPACKAGE}, {"每日礼包", ES_VIP_DAILY_PACKAGE},
    };
    Login();
    Tap("商城");
    for (const auto& [name, screen] : tabs) {
        TapRow(name);
        Wait(2);
        EXPECT_EQ(Screen(), screen) << name;
        // The first two tabs share ES_SHOP_GOODS, so the screen alone does not tell them apart.
        EXPECT_TRUE(Shows(name));
        Tap({601, 100, 1000}, ScreenRoot());
        Wait(1);
        // The next TapRow needs the list of tabs, so a failed return ends the test here.
        ASSERT_EQ(Screen(), ES_SHOP_MAIN);
    }
}

TEST_F(GoodsTest, ATabWithoutGoodsSaysSoAndStays) {
    Login();
    // Row 1 is the tab tapped below. With 99 it points to a kind that has no goods, and the tap
    // must end in a message instead of an empty list.
    const_cast<VQData::ShopTabRow*>(GetData().shop_tabs->GetData(1))->sells = 99;
    Tap("商城");
    TapRow("元宝充值");
    Wait(1);
    EXPECT_TRUE(Shows(Text::kShopCategoryEmpty));
    EXPECT_EQ(Screen(), ES_SHOP_MAIN);
}

TEST_F(GoodsTest, BuysForGoldAndForSilver) {
    Login(WithGold(100));
    const int silver = GetUserInfo().silver;
    OpenTab("江湖杂货");
    // The count held stays hidden while it is zero.
    EXPECT_FALSE(IsShown({kHeld}, Row("叫花鸡")));
    TapRow("叫花鸡");
    TapRow("叫花鸡");
    EXPECT_EQ(TextOf({kHeld}, Row("叫花鸡")), "2");
    // Two at 25 gold each leave 50 of the 100.
    EXPECT_EQ(GetUserInfo().gold, 50);

    GoHome();
    OpenTab("藏珍阁");
    TapRow("习武札记");
    EXPECT_EQ(GetUserInfo().silver, silver - 1200);
    ExpectMirrorMatchesServer();
}

TEST_F(GoodsTest, TheGourdGrowsDearerUntilTheNextDay) {
    Login(WithGold(45));
    const int energy = GetBackItem().GetItemNun(item_id::kInnerEnergy);
    OpenTab("江湖杂货");
    TapRow("真气葫芦");
    TapCancel();
    TapRow("真气葫芦");
    // The offer that was cancelled has not counted as a purchase, so the price is still the first
    // one, 10.
    EXPECT_TRUE(Shows(Text::kBuyEnergyConfirm, 10));
    TapOk();
    AwaitRewards();
    // The next offer opens by itself once the rewards have gone, already at the price after one
    // purchase.
    EXPECT_TRUE(Shows(Text::kBuyEnergyAgain, 1000, 20));
    TapOk();
    AwaitRewards();
    EXPECT_EQ(TextOf({kPrice}, Row("真气葫芦")), "30");
    EXPECT_EQ(GetBackItem().GetItemNun(item_id::kInnerEnergy), energy + 2000);

    // The 15 gold that are left would cover the first price, but not the present one.
    TapOk();
    EXPECT_TRUE(Shows("真气葫芦需要30元宝"));
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), SizeIs(2));
    TapCancel();
    SkipTime(kDay);
    Wait(1);
    // The list has stayed open over the change of day and must return to the first price without
    // being entered again.
    EXPECT_EQ(TextOf({kPrice}, Row("真气葫芦")), "10");
    ExpectMirrorMatchesServer();
}

TEST_F(GoodsTest, AShortageSendsNothingAndOffersTheWayOut) {
    Login([](server::Player& role) { role.Info().silver = 0, role.Info().gold = 20; });
    OpenTab("藏珍阁");
    TapRow("木人桩");
    TapOk();
    // Too little silver leads to an offer of silver, with the figures 10 and 10000; too little
    // gold, as for the next item, leads to the recharge list.
    EXPECT_TRUE(Shows(Text::kBuySilverOffer, 10, 10000));
    TapCancel();
    TapRow("铜人桩");
    TapOk();
    EXPECT_TRUE(OnRechargeList());
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), IsEmpty());
}

TEST_F(GoodsTest, OnePurchaseIsInFlightUntilItsAnswerOrTheNextVisit) {
    Login(WithGold(500));
    // From here the server's answers to purchases are held back, and the test hands in its own.
    Silence(MsgId::kItemBuy);
    OpenTab("江湖杂货");
    TapRow("叫花鸡");
    TapRow("聚气丹");
    // The second tap is dropped, not queued: the first purchase is still unanswered.
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), SizeIs(1));

    Receive(MSG_ITEM_BUY_R{.result = kRefused, .item_id = kRoastChicken});
    TapRow("真气葫芦");
    TapOk();
    Receive(MSG_ITEM_BUY_R{.result = kRefused, .item_id = item_id::kEnergyGourd, .purchases_today = 5});
    // The refusal carried a count of 5, which must not be taken over, or the next gourd would be
    // priced as the sixth.
    EXPECT_EQ(GetUserInfo().purchases_today, 0);
    TapRow("叫花鸡");
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), SizeIs(3));

    GoHome();
    OpenTab("江湖杂货");
    TapRow("叫花鸡");
    // The third request was never answered. Leaving and entering the shop again frees the way, so
    // a lost reply cannot block purchases for good.
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), SizeIs(4));
}

TEST_F(GoodsTest, InvitationsAreListedButNotSold) {
    // Held, though a grant would open them.
    Login([](server::Player& role) { role.GetRole().items[item_id::kFirstInvitation] = 2; });
    EnterShopGoods(2);
    Wait(1);
    // Must stop the test on failure: with no rows the loop below would check nothing, and the tap
    // after it needs the first entry.
    ASSERT_THAT(FindAll({403}, ScreenRoot()), SizeIs(3));
    for (const engine::Node* name : FindAll({403}, ScreenRoot())) {
        EXPECT_FALSE(name->parent()->childByTag(kHeld)->isVisible()) << "not even the count held";
    }
    Tap(FindAll({403}, ScreenRoot())[0]);
    EXPECT_FALSE(Shows("江湖帖"));
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), IsEmpty());
}

TEST_F(GoodsTest, ARechargeBringsGoldAVipLevelAndTheDaysBox) {
    Login(WithGold(0));
    Tap({601, 2001}, FrameRoot());
    EXPECT_EQ(TextOf({kPrice}, Row("500元宝")), "￥50");
    for (int orders = 1; orders <= 2; ++orders) {
        TapRow("500元宝");
        AwaitPayment();
        // Each order brings 540, the 500 of its name and 40 on top, so the bar reads 540 and then
        // 1080.
        EXPECT_EQ(TextOf({601, 403}, FrameRoot()), std::to_string(540 * orders));
    }
    EXPECT_EQ(TextOf({601, 407}, FrameRoot()), "4");

    GoHome();
    Tap("活动");
    Tap("每日首充");
    Tap({11, 1, 1, 1});
    Tap({600, 100, 1000}, TopBox());
    AwaitRewards();
    // Two orders on one day still give a single box, fetched with one request.
    EXPECT_THAT(Sent<MSG_C2S_GET_MRSC_REWARD>(), SizeIs(1));
    ExpectMirrorMatchesServer();
}

// The recharge list turns the top bar's gold button off; a sign inside it would turn grey and read as silver.
TEST_F(GoodsTest, TheRechargeListTurnsTheGoldButtonOffButKeepsItsSignGold) {
    Login();
    Tap({601, 2001}, FrameRoot());
    Wait(1);
    ASSERT_TRUE(Shows("元宝充值"));
    EXPECT_FALSE(IsEnabled({601, 2001}, FrameRoot()));

    const engine::Node* bar = Find({601}, FrameRoot());
    const engine::Node* button = Find({601, 2001}, FrameRoot());
    // Tells whether a sprite lies over the button and is not greyed. Position decides the first
    // part, since the sign need not be a child of the button. For the second, the walk goes up
    // through the parents as far as the bar and fails at a disabled pressable, whose children turn
    // grey with it.
    const auto bright_in_button = [bar, button](const engine::Node* sprite) {
        if (!button->covers(sprite->worldBox().center())) return false;
        for (const engine::Node* node = sprite; node && node != bar; node = node->parent()) {
            const auto* pressable = dynamic_cast<const engine::Pressable*>(node);
            if (pressable && !pressable->isEnabled()) return false;
        }
        return true;
    };
    // Exactly one: the gold sign itself. The button's own sprites drop out because the button is
    // disabled.
    EXPECT_EQ(std::ranges::count_if(NodesOf<engine::Sprite>(bar), bright_in_button), 1);
}

TEST_F(GoodsTest, TheTopBarSellsStaminaUpToTheDaysAllowance) {
    Login(WithGold(500));
    for (const int price : {20, 40}) {
        Tap({601, 2000}, FrameRoot());
        EXPECT_TRUE(Shows(Text::kBuyStaminaOffer, price, 50));
        TapOk();
    }
    Tap({601, 2000}, FrameRoot());
    EXPECT_TRUE(Shows(Text::kStaminaPurchasesUsedUp));
    // The two purchases of 50 are part of the 200, and their prices, 20 and 40, leave 440 of the
    // 500 gold.
    EXPECT_EQ(GetUserInfo().stamina, 200);
    EXPECT_EQ(GetUserInfo().gold, 440);
    ExpectMirrorMatchesServer();
}

// Login edit that puts a role at the point where the guide sends it to the shop.
void AwaitTheShop(server::Player& role) {
    role.Info().level = 4;
    role.Info().task_id = guide_task::kGoToShop;
}

TEST_F(GoodsTest, TheGuideLeadsToTheInnOrIsSkipped) {
    Login(AwaitTheShop);
    TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kGoToRecruit);
    EXPECT_TRUE(GuideTarget()->worldBox().contains(FindText("客栈招募")->worldBox().center()));
    // While the guide points at one thing, a tap anywhere else does not get through, and Tap
    // reports that by throwing.
    EXPECT_THROW(Tap("江湖杂货"), std::runtime_error);
    TapGuide();
    WaitUntil([this] { return Screen() == ES_LODGE; });
    EXPECT_EQ(GetTaskId(), guide_task::kRecruit);

    RestartAndLogin();
    // The restart has not ended the guide: it still has a target to tap, and only then is it
    // skipped.
    TapGuide();
    Tap("跳过引导");
    EXPECT_EQ(GuideTarget(), nullptr);
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
    ExpectMirrorMatchesServer();
}

PICTURE_TEST(GoodsTest, Shop) {
    Login([](server::Player& role) {
        AwaitTheShop(role);
        role.Grant({.items = {{item_id::kCombinePill, 3}, {kRoastChicken, 1280}, {item_id::kMonthCard, 1}}});
    });
    TapGuide();
    Picture("shop-guide");
    // The guide would hold back other taps and cover the tabs, so it goes before the next picture.
    Tap("跳过引导");
    Picture("shop-tabs");
    // The first element gives the list its type; the bare braces after it convert to that pair.
    for (const auto& [kind, name] : {std::pair(5, "shop-supplies"), {11, "shop-aids"}, {1, "shop-recharge"}}) {
        EnterShopGoods(kind);
        Picture(name, 1);
    }
}

}  // namespace
