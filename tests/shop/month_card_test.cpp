/*
 * Tests the count of days left on a card, then the cards' life from purchase over daily claims to
 * expiry, on the welfare page and in the shop. The clock is moved by whole days, and the page's
 * figures, the gold and the enabled buttons show what each day allows.
 */
#include "net/month_card.h"

#include "data/item_ids.h"
#include "shop/shop_fixture.h"

namespace {

using namespace VQMSG;
using testing::SizeIs;

constexpr int kMonthButton = 501;
constexpr int kSeasonButton = 502;

// The end date itself has 0 days left, and so has any date before today. Dates are numbers of the
// form yyyymmdd, so plain subtraction fails: from 20241231 to 20250101 is 1 day, not 8870. Numbers
// that are no date, such as 20250231 or INT_MAX, give 0.
TEST(MonthCardDaysTest, CountsCalendarDays) {
    const struct {
        int today, end_date, left;
    } cases[] = {
        {20240215, 20240229, 14}, {20240229, 20240229, 0},
        {20241231, 20250101, 1},  {20250320, 20250410, 21},  // Summer time begins between them in much of the world.
        {20250302, 20250301, 0},  {20250301, 20250231, 0},
        {20250301, INT_MAX, 0},   {20250301, INT_MIN, 0},
    };
    for (const auto& [today, end_date, left] : cases)
        EXPECT_EQ(DaysLeft({.end_date = end_date}, today), left) << end_date;
}

class MonthCardTest : public test::ShopFixture {
protected:
    void OpenWelfare() {
        Tap("活动");
        Tap("月卡福利");
    }
    // The gold and the days left of the month card, then of the season card.
    std::string Figures() const {
        // The labels hang on the page, two levels above the button: its parent is the menu, tag
        // 100.
        const engine::Node* page = Find({100, kMonthButton})->parent()->parent();
        return fmt::format("{} {} {} {}", TextOf({503}, page), TextOf({504}, page), TextOf({505}, page),
                           TextOf({506}, page));
    }
    void Claim(int button) {
        Tap({100, button});
        AwaitRewards();
        // One claim a day: the button stays off until the date changes.
        EXPECT_FALSE(IsEnabled({100, button}));
    }
    void LetDaysPass(int days) {
        SkipTime(days * kDay);
        // Gives the open page time to redraw before it is read.
        Wait(1);
    }
};

TEST_F(MonthCardTest, FromPurchaseToExpiry) {
    Login(WithGold(0));
    OpenWelfare();
    EXPECT_EQ(Figures(), "420 0 820 0");
    Tap({100, kMonthButton});
    AwaitPayment();
    // The day of purchase is the first of 30, so 29 are left. The gold figure changes from the 420
    // paid at once to the 120 of each day.
    EXPECT_EQ(Figures(), "120 29 0 0");
    EXPECT_FALSE(IsEnabled({100, kSeasonButton}));
    Claim(kMonthButton);
    EXPECT_EQ(GetUserInfo().gold, 420 + 120);
    ExpectMirrorMatchesServer();

    RestartAndLogin();
    OpenWelfare();
    EXPECT_FALSE(IsEnabled({100, kMonthButton}));
    LetDaysPass(29);
    EXPECT_EQ(Figures(), "120 0 0 0");
    Claim(kMonthButton);
    // The 28 days without a claim are not made up for.
    EXPECT_EQ(GetUserInfo().gold, 420 + 2 * 120);

    LetDaysPass(1);
    EXPECT_EQ(Figures(), "420 0 820 0");
    Tap({100, kSeasonButton});
    AwaitPayment();
    EXPECT_EQ(Figures(), "0 0 140 89");
    Claim(kSeasonButton);
    EXPECT_EQ(GetUserInfo().gold, 420 + 2 * 120 + 820 + 140);
    ExpectMirrorMatchesServer();
}

TEST_F(MonthCardTest, TheShopSellsNoSecondCardUntilTheFirstHasEnded) {
    Login();
    OpenTab("元宝充值");
    TapRow("月卡");
    AwaitPayment();
    LetDaysPass(29);
    EXPECT_TRUE(IsGrey("月卡") && IsGrey("季卡"));
    EXPECT_FALSE(IsGrey("60元宝"));
    TapRow("季卡");
    AwaitPayment();
    // Counted because AwaitPayment only waits and passes even when no payment was started: the
    // grey row must not have sent a second one.
    EXPECT_THAT(Sent<MSG_C2S_PAY_CALLBACK>(), SizeIs(1));

    LetDaysPass(1);
    EXPECT_FALSE(IsGrey("季卡"));
    TapRow("季卡");
    AwaitPayment();
    EXPECT_EQ(GetUserInfo().month_card.type, MonthCardType::kSeason);
    ExpectMirrorMatchesServer();
}

TEST_F(MonthCardTest, ALateAnswerShowsTheGoldAndEndsTheCardAndARefusalDoesNothing) {
    Login([](server::Player& role) { role.Info().month_card = {.type = MonthCardType::kMonth, .end_date = 20250311}; });
    // The answer arrives away from the welfare page, so handling it cannot depend on that page.
    EnterShopGoods(1);
    Receive(MSG_S2C_REP_MONTH_CARD_GET_GOLD{.result = kRefused});
    EXPECT_EQ(TopBox(), nullptr);
    EXPECT_EQ(GetUserInfo().month_card.claim_date, 0);

    // The default result counts as success.
    Receive(MSG_S2C_REP_MONTH_CARD_GET_GOLD{});
    Wait(0.5f);
    EXPECT_NE(FindText("120", TopBox()), nullptr);
    EXPECT_EQ(GetUserInfo().month_card.type, MonthCardType::kNone);
}

PICTURE_TEST(MonthCardTest, Welfare) {
    Login();
    OpenWelfare();
    Picture("welfare-for-sale");
    Tap({100, kMonthButton});
    AwaitPayment();
    Picture("welfare-running");
    Tap({100, 507});
    Picture("welfare-help");
    Tap("知道了");
    EXPECT_EQ(TopBox(), nullptr);
}

}  // namespace
