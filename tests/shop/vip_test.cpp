/*
 * Tests the splitting of privilege texts into sentences, then the VIP screens: packages sold once,
 * packages sold daily, and the header with the way to the next level. Want opens a package and
 * presses its buy button, after which the client either sends a request or explains why not. The
 * number of requests sent shows that refusals are settled without the server.
 */
#include "scenes/shop/vip_privileges.h"
#include "shop/shop_fixture.h"

namespace {

using namespace VQMSG;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kBoughtMark = 2000;

// The full stop is the three bytes e3 80 82. A text ending in the first two must keep them as a
// sentence, without a look at the missing third. The middle dot takes two bytes, so stops need not
// start at a multiple of three. A stop at the very end adds no empty sentence, but two in a row
// do.
TEST(SplitSentencesTest, CutsAtFullStopsAndNeverReadsPastTheEnd) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"甲。乙2。", {"甲", "乙2"}}, {"甲。乙2", {"甲", "乙2"}},           {"", {}},
        {"甲。。", {"甲", ""}},       {"甲。\xe3\x80", {"甲", "\xe3\x80"}}, {"·。乙", {"·", "乙"}},
    };
    for (const auto& [text, sentences] : cases) EXPECT_EQ(VQScene::SplitSentences(text), sentences);
}

class VipTest : public test::ShopFixture {
protected:
    void Want(std::string_view package) {
        TapRow(package);
        Tap("购买", TopBox());
    }
    std::string Header(int tag) const { return ScreenRoot()->child<engine::TextNode>(tag)->text(); }
    float Progress() const { return ScreenRoot()->child<engine::ProgressTimer>(406)->percentage(); }
};

TEST_F(VipTest, APrivilegePackageIsBoughtAtOnceAndOnlyOnce) {
    Login(WithGold(120, 2));
    OpenTab("尊享礼包");
    EXPECT_FALSE(IsGrey("VIP2尊享礼包"));
    EXPECT_TRUE(IsGrey("VIP3尊享礼包"));
    Want("VIP2尊享礼包");
    AwaitRewards();
    EXPECT_EQ(GetUserInfo().gold, 20);
    EXPECT_TRUE(IsShown({kBoughtMark}, Row("VIP2尊享礼包")));

    SkipTime(kDay);
    // A day later it is still taken, unlike the daily packages.
    Want("VIP2尊享礼包");
    EXPECT_TRUE(Shows(Text::kVipPackageTaken));
    TapCancel();
    Want("VIP3尊享礼包");
    // The level needed comes first, then the player's own.
    EXPECT_TRUE(Shows(Text::kVipLevelTooLow, 3, 2));
    TapOk();
    EXPECT_TRUE(OnRechargeList());
    EXPECT_THAT(Sent<MSG_C2S_GET_VIP_GIFT>(), SizeIs(1));
    ExpectMirrorMatchesServer();
}

TEST_F(VipTest, ADailyPackageAsksFirstAndReturnsEachDay) {
    Login(WithGold(30, 1));
    OpenTab("每日礼包");
    Want("VIP1每日礼包");
    EXPECT_TRUE(Shows(Text::kVipDailyPackageConfirm, 15, "VIP1每日礼包"));
    TapCancel();
    EXPECT_THAT(Sent<MSG_C2S_GET_VIP_GIFT>(), IsEmpty());

    // Each round is one day: 30 gold pay for two packages at 15, and a second try on the same day
    // is refused.
    for (const int gold_left : {15, 0}) {
        Want("VIP1每日礼包");
        TapOk();
        AwaitRewards();
        EXPECT_EQ(GetUserInfo().gold, gold_left);
        Want("VIP1每日礼包");
        EXPECT_TRUE(Shows(Text::kVipDailyPackageTaken));
        TapCancel();
        SkipTime(kDay);
        Wait(1);
        EXPECT_FALSE(IsShown({kBoughtMark}, Row("VIP1每日礼包")));
    }

    Want("VIP1每日礼包");
    EXPECT_TRUE(Shows("元宝不足"));
    TapOk();
    EXPECT_TRUE(OnRechargeList());
    EXPECT_THAT(Sent<MSG_C2S_GET_VIP_GIFT>(), SizeIs(2));
    ExpectMirrorMatchesServer();
}

TEST_F(VipTest, TheHeaderShowsTheWayToTheNextLevel) {
    Login([](server::Player& role) { role.Info().recharge_total = 75, role.GetRole().vip_level = 1; });
    Tap({601, 2003}, FrameRoot());
    EXPECT_EQ(Header(400), "225");
    EXPECT_EQ(Header(409), "75 / 300");
    // Three labels read in a row: "VIP 1", "VIP 2" and "2".
    EXPECT_EQ(Header(408) + Header(407) + Header(403), "VIP 1VIP 22");
    // 75 of the 300 needed is a quarter, and 225 are missing.
    EXPECT_FLOAT_EQ(Progress(), 25);
    EXPECT_TRUE(Shows("每日可购买体力3次") && Shows(Text::kVipThreshold, 60));

    Receive(MSG_S2C_VIP_INFO{.vip_level = 20});
    EXPECT_FALSE(Shows("再充值") || Shows("75 / "));
    // Level 20 has no next one, so it stands in all three labels and the bar is full.
    EXPECT_EQ(Header(408) + Header(407) + Header(403), "VIP 20VIP 2020");
    EXPECT_FLOAT_EQ(Progress(), 100);

    // A level that the table lacks has a threshold of 0.
    Receive(MSG_S2C_VIP_INFO{.vip_level = -5});
    // The bar must not divide by that threshold; it shows full instead.
    EXPECT_FLOAT_EQ(Progress(), 100);
}

PICTURE_TEST(VipTest, Vip) {
    Login([](server::Player& role) { role.Info().recharge_total = 780, role.GetRole().vip_level = 3; });
    EnterPrerogativeFun();
    Picture("vip-privileges");
    EnterPrerogativePackage();
    Want("VIP1尊享礼包");
    AwaitRewards();
    Picture("vip-packages");
    TapRow("VIP2尊享礼包");
    Picture("vip-package-detail");

    RestartAndLogin(WithGold(500, 20));
    EnterVIPDailyPackage();
    // TapRow drags only once, which does not reach the last rows of this long list.
    for (int drags = 0; drags < 3; ++drags) Drag({320, 200}, {0, 380}, 2);
    Picture("vip-daily-packages");
    Want("VIP20每日礼包");
    Picture("vip-daily-package-order");
}

}  // namespace
