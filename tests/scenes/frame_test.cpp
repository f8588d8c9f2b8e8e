/*
 * Checks the frame around the screens: the top bar with the player's figures, the bottom menu, and
 * the boxes that open when something is gained, bought or short. Many cases hand the client a
 * server message through Receive and read the outcome from labels or from Boxes. Others tap a
 * button and let the server answer, then compare the client's copy of the player with the
 * server's. Sent holds the requests that went out, so cases that count them clear it or silence
 * the server first where that matters.
 */
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/level_tables.h"
#include "data/module_table.h"
#include "scenes/core/scene_main_base.h"
#include "scenes/core/scene_manager.h"
#include "state/back_vip.h"
#include "state/player.h"
#include "support/game_test.h"
#include "ui/boxes/effect_boxes.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/reward_box.h"

namespace {

using namespace VQMSG;
using namespace VQBox;
using testing::IsEmpty;
using testing::SizeIs;

namespace tag {
// Tags of nodes in the frame. Apart from the arena hint, the others are looked up below the top
// bar.
constexpr int kTopBar = 601;
constexpr int kExperienceBar = 201;
constexpr int kArenaHint = 202;
constexpr int kStamina = 401;
constexpr int kGold = 403;
constexpr int kSilver = 404;
constexpr int kExperience = 405;
constexpr int kLevel = 406;
constexpr int kVipLevel = 407;
constexpr int kBuyStamina = 2000;
constexpr int kBuySilver = 2002;
}  // namespace tag

constexpr int kCard = 1004201;
constexpr int kBook = 10050402;

class FrameTest : public test::GameTest {
protected:
    // The cast is to a reference, so it throws on a screen that is not a CSceneMainBase.
    VQScene::CSceneMainBase& Current() { return dynamic_cast<VQScene::CSceneMainBase&>(*GetScene().GetCurrScene()); }
    std::string Top(int label) { return TextOf({tag::kTopBar, label}, FrameRoot()); }
    float BarPercent() { return Current().TopBar()->child<engine::ProgressTimer>(tag::kExperienceBar)->percentage(); }

    // The boxes that are open, in drawing order.
    std::vector<EBOX_TYPE> Boxes() {
        std::vector<EBOX_TYPE> types;
        for (const CVQBox* box : NodesOf<CVQBox>()) types.push_back(box->GetType());
        return types;
    }
};

TEST_F(FrameTest, TopBarFollowsThePlayer) {
    Login();
    EXPECT_TRUE(Shows(test::kRoleName));
    Receive(MSG_MONEY_R{.total = 1234});
    Receive(MSG_GOLD_R{.total = 56});
    Receive(MSG_POWER_R{.total = 78});
    Receive(MSG_S2C_VIP_INFO{.vip_level = 9});
    EXPECT_EQ(Top(tag::kSilver), "1234");
    EXPECT_EQ(Top(tag::kGold), "56");
    EXPECT_EQ(Top(tag::kStamina), "78/100");
    EXPECT_EQ(Top(tag::kVipLevel), "9");

    // No stamina message comes with this one: a higher meridian level raises the maximum above
    // 100, and the label has to follow by itself.
    Receive(MSG_MERIDIANS_UPDATE_R{.meridian_level = 48});
    EXPECT_GT(GetMaxPower(), 100);
    EXPECT_EQ(Top(tag::kStamina), fmt::format("78/{}", GetMaxPower()));
}

TEST_F(FrameTest, ExperienceShowsUpToTheTopLevelAndSurvivesUnknownLevels) {
    Login();
    // The amount comes from the table, so the test holds when the table changes. An odd amount is
    // halved downwards, which the tolerance on the bar allows for.
    const int needed = GetData().player_levels->GetData(44)->experience;
    Receive(MSG_EXP_R{.exp = needed / 2, .level = 44});
    EXPECT_EQ(Top(tag::kLevel), "44级");
    EXPECT_EQ(Top(tag::kExperience), fmt::format("{}/{}", needed / 2, needed));
    EXPECT_NEAR(BarPercent(), 50, 0.1);

    // At level 45 there is nothing left to gain: the figures disappear and the bar stays full.
    Receive(MSG_EXP_R{.level = 45});
    EXPECT_FALSE(IsShown({tag::kTopBar, tag::kExperience}, FrameRoot()));
    EXPECT_EQ(BarPercent(), 100);

    // No row fits this level, and the bar must fall to empty instead of keeping its 100.
    Receive(MSG_EXP_R{.exp = INT_MAX, .level = INT_MIN});
    EXPECT_EQ(BarPercent(), 0);
}

TEST_F(FrameTest, ALevelUpIsCelebratedAndTheTenthAnnounced) {
    Login();
    // Experience that brings no new level opens no box.
    Receive(MSG_EXP_R{.exp = 1, .level = 1});
    EXPECT_THAT(Boxes(), IsEmpty());
    Receive(MSG_EXP_R{.level = 9});
    EXPECT_THAT(Boxes(), testing::ElementsAre(EBOX_TYPE::kFrameAnim));
    EXPECT_EQ(Sounds().back(), "upgrade.mp3");
    // The animation has to end first, or its box would still be up when level ten is announced.
    WaitUntil([this] { return !TopBox(); });
    Receive(MSG_EXP_R{.level = 10});
    EXPECT_TRUE(Shows(Text::kReachedLevelTen));
}

TEST_F(FrameTest, StaminaFliesInOnlyAwayFromTheHub) {
    Login();
    // On the hub a gain of stamina changes the figure only.
    Receive(MSG_POWER_R{.change = 5, .total = 50});
    EXPECT_THAT(Boxes(), IsEmpty());
    EnterSceneOther();
    // Away from the hub a quiet gain and a loss open nothing either; the plain gain after them
    // does.
    Receive(MSG_POWER_R{.change = 5, .total = 55, .quiet = 1});
    Receive(MSG_POWER_R{.change = -5, .total = 50});
    EXPECT_THAT(Boxes(), IsEmpty());
    Receive(MSG_POWER_R{.change = 5, .total = 55});
    EXPECT_THAT(Boxes(), testing::ElementsAre(EBOX_TYPE::kMoveAnim));
}

TEST_F(FrameTest, LockedModulesSaySo) {
    Login();
    // The arena answers with a hint in the frame, while the catalogue below opens a message box.
    Tap("竞技");
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_TRUE(IsShown({tag::kArenaHint}, FrameRoot()));
    EXPECT_THAT(Boxes(), IsEmpty());

    const VQData::ModuleRow& catalogue = *GetData().modules->GetData(kModuleCatalogue);
    // One level below the row's level is still locked, and that level itself is open. Only the
    // client's copy is changed, since the lock is checked there.
    GetUserInfo().level = catalogue.level - 1;
    Tap("图鉴");
    EXPECT_TRUE(Shows(Text::kModuleLocked, catalogue.name, catalogue.level));
    TapOk();
    GetUserInfo().level = catalogue.level;
    Tap("图鉴");
    EXPECT_EQ(Screen(), ES_WULINPU);
}

TEST_F(FrameTest, TheBottomBarAloneIsBlockedForAMomentAfterASwitch) {
    Login();
    EnterSceneMain();
    engine::Node* settings = Current().BottomMenu()->childByTag(1006);
    EXPECT_FALSE(CanTap(settings));
    // The hub has a button with the same tag, and that one can be tapped at once, so the block
    // covers the bottom bar only.
    EXPECT_TRUE(CanTap({100, 1006}, ScreenRoot()));
    Wait(0.55f);
    EXPECT_TRUE(CanTap(settings));
}

TEST_F(FrameTest, StaminaAndSilverAreOfferedUntilTheDaysAllowanceIsUsed) {
    Login([](server::Player& role) { role.Grant({.gold = 1000}); });
    // With no answer from the server, the count of purchases changes only through the message the
    // test sends below.
    Silence(MsgId::kVipBuyGoods);
    const struct {
        int button;
        VipGoodsKind kind;
        Text used_up;
    } cases[] = {{tag::kBuyStamina, VipGoodsKind::kStamina, Text::kStaminaPurchasesUsedUp},
                 {tag::kBuySilver, VipGoodsKind::kSilver, Text::kSilverPurchasesUsedUp}};
    for (const auto& [button, kind, used_up] : cases) {
        // Each case counts its own requests, so those of the case before must go.
        ForgetSent();
        Tap({tag::kTopBar, button}, FrameRoot());
        // The text stops before the limit, which the test leaves open.
        EXPECT_TRUE(Shows("今日已购买 0/"));
        TapOk();
        ASSERT_THAT(Sent<MSG_C2S_VIP_BUY_GOODS>(), SizeIs(1));
        EXPECT_EQ(Sent<MSG_C2S_VIP_BUY_GOODS>()[0].kind, kind);

        // A count of 99 is beyond the day's allowance, so the next tap tells so instead of making
        // an offer.
        Receive(MSG_S2C_REP_VIP_BUY_GOODS{.kind = kind, .bought_today = 99});
        Tap({tag::kTopBar, button}, FrameRoot());
        EXPECT_TRUE(Shows(used_up));
        TapCancel();
        // Still the one request from before: a used-up allowance sends nothing.
        EXPECT_THAT(Sent<MSG_C2S_VIP_BUY_GOODS>(), SizeIs(1));
    }
}

// The goods have a gold price only, which rises with each purchase of the day.
TEST_F(FrameTest, SilverIsOfferedAndChargedAtItsRisingGoldPrice) {
    // The first purchase costs 10 and leaves 19, one short of the 20 for the second. One more gold
    // makes it possible and leaves 0.
    Login([](server::Player& role) { role.Info().gold = 29; });
    const int amount = GetData().boxes->GetData(item_id::kSilverPurchase)->silver.low;
    const auto offer = [amount](int price) { return GetLString(Text::kBuySilverOffer, price, amount); };
    Tap({tag::kTopBar, tag::kBuySilver}, FrameRoot());
    EXPECT_TRUE(Shows(offer(10)));
    TapOk();
    EXPECT_EQ(GetUserInfo().gold, 19);

    // The button is out of reach for a while after a purchase.
    WaitUntil([this] { return CanTap({tag::kTopBar, tag::kBuySilver}, FrameRoot()); });
    Tap({tag::kTopBar, tag::kBuySilver}, FrameRoot());
    EXPECT_FALSE(Shows(offer(20))) << "one gold short";
    TapCancel();
    // The offer that was one gold short sent no request, so only the first purchase counts.
    EXPECT_THAT(Sent<MSG_C2S_VIP_BUY_GOODS>(), SizeIs(1));
    // The gold is granted on the server, because the purchase is charged there as well.
    WithRole([](server::Player& role) { role.Grant({.gold = 1}); });
    Tap({tag::kTopBar, tag::kBuySilver}, FrameRoot());
    EXPECT_TRUE(Shows(offer(20)));
    TapOk();
    EXPECT_EQ(GetUserInfo().gold, 0);
    ExpectMirrorMatchesServer();
}

TEST_F(FrameTest, AShortageLeadsToWhereMoreIsSold) {
    Login([](server::Player& role) { role.Grant({.gold = 1000}); });
    // More silver than the player can hold, so the shortage is certain. Its OK leads to the offer
    // of silver for gold.
    Current().LessMoney(INT_MAX);
    TapOk();
    EXPECT_TRUE(Shows("元宝换取"));
    TapCancel();

    // Only the client learns of the empty purse. Confirming the stamina offer then leads to the
    // shop instead of a purchase.
    Receive(MSG_GOLD_R{.total = 0});
    Tap({tag::kTopBar, tag::kBuyStamina}, FrameRoot());
    TapOk();
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
    EXPECT_EQ(GetScene().GetCurrEnterData().Get<VQScene::enter::ShopGoods>().kind, 1);
}

MSG_GET_DATA_R Gain(GainKind kind, const server::Gains& gains) {
    // Builds the message with the server's own code and takes the first record, so a case has to
    // fit into one.
    return server::GainRecords(kind, gains).front();
}

TEST_F(FrameTest, AGainIsShownByItsKindItsContentsAndTheScreen) {
    using enum EBOX_TYPE;
    Login();
    MSG_GET_DATA_R overlong = Gain(GainKind::kPlain, {.cards = std::vector(16, kCard)});
    // The count claims far more cards than there are slots; the client must stop at the slots.
    overlong.cards.count = INT_MAX;
    // Boxes are listed in drawing order. Away from the hub 9 plain cards are still listed and 10
    // get the card box. One red piece flies in, while two of them, or one chest, are listed. An
    // empty list means the gain is taken without a box, as with stage fights and unknown kinds.
    const struct {
        std::string_view what;
        ESTATUS screen;
        MSG_GET_DATA_R gain;
        std::vector<EBOX_TYPE> boxes;
    } cases[] = {
        {"one card", ES_MAIN, Gain(GainKind::kRecruit, {.cards = {kCard}}), {kGetCardAnim}},
        {"recruits", ES_MAIN, Gain(GainKind::kRecruit, {.cards = {kCard, kCard, kCard}}), {kGetCard, kGetCardAnim}},
        {"other cards", ES_MAIN, Gain(GainKind::kPlain, {.cards = {kCard, kCard}}), {kGetCard}},
        {"listed cards", ES_OTHER, Gain(GainKind::kPlain, {.cards = std::vector(9, kCard)}), {kShowReward}},
        {"too many to list", ES_OTHER, Gain(GainKind::kPlain, {.cards = std::vector(10, kCard)}), {kGetCard}},
        {"a count beyond the slots", ES_MAIN, overlong, {kGetCard}},
        {"flying silver", ES_MAIN, Gain(GainKind::kPurchase, {.silver = 5, .gold = 5}), {kMoveAnim}},
        {"listed silver", ES_MAIN, Gain(GainKind::kMail, {.silver = 5}), {kShowReward}},
        {"experience", ES_MAIN, Gain(GainKind::kMail, {.exp = 5}), {kMoveAnim}},
        {"one item", ES_MAIN, Gain(GainKind::kPlain, {.items = {{item_id::kRedPiece, 1}}}), {kMoveAnim}},
        {"two of it", ES_MAIN, Gain(GainKind::kPlain, {.items = {{item_id::kRedPiece, 2}}}), {kShowReward}},
        {"a chest", ES_MAIN, Gain(GainKind::kPlain, {.items = {{item_id::kBronzeChest, 1}}}), {kShowReward}},
        {"a breath of energy", ES_MAIN, Gain(GainKind::kPlain, {.items = {{item_id::kInnerEnergy, 1}}}), {}},
        {"one book", ES_MAIN, Gain(GainKind::kPlain, {.books = {kBook}}), {kShowReward}},
        {"two books", ES_MAIN, Gain(GainKind::kPlain, {.books = {kBook, kBook}}), {kGetItem}},
        {"patches", ES_MAIN, Gain(GainKind::kPlain, {.patches = {{kCard, 2}}}), {kShowReward}},
        {"a fight's", ES_MAIN, Gain(GainKind::kStageFight, {.cards = {kCard}}), {}},
        {"an unknown kind", ES_MAIN, Gain(GainKind{19}, {.cards = {kCard}}), {}},
        {"nothing", ES_MAIN, {}, {}},
    };
    for (const auto& [what, screen, gain, boxes] : cases) {
        // Replacing the screen also drops the boxes of the case before, even when the screen is
        // the same.
        GetScene().ReplaceScene(screen);
        Receive(gain);
        EXPECT_EQ(Boxes(), boxes) << what;
    }
}

TEST_F(FrameTest, RewardsQueueBehindTheBoxThatShows) {
    Login();
    Receive(Gain(GainKind::kMail, {.silver = 4321}));
    Receive(Gain(GainKind::kMail, {.gold = 8765}));
    // The second reward waits: one box is open and it shows the first amount.
    EXPECT_THAT(Boxes(), SizeIs(1));
    EXPECT_TRUE(Shows("4321"));
    WaitUntil([this] { return Shows("8765"); });

    // A switch drops what is left, and the next gain opens a box at once.
    Receive(Gain(GainKind::kMail, {.gold = 1}));
    // Without the switch the next gain would have to wait behind the boxes still open or queued.
    EnterSceneMain();
    Receive(Gain(GainKind::kMail, {.gold = 2468}));
    EXPECT_TRUE(Shows("2468"));
    // No tap is made here: the reward box goes away by itself.
    WaitUntil([this] { return !TopBox(); }, 1.5f);
}

PICTURE_TEST(FrameTest, Frame) {
    Login([](server::Player& role) { role.Grant({.gold = 100}); });
    Tap("竞技");
    Picture("frame-arena-locked");
    Tap({tag::kTopBar, tag::kBuyStamina}, FrameRoot());
    Picture("frame-buy-stamina", 2);
    // The offer has to be closed, or it would lie over the next picture.
    TapCancel();
    WithRole([](server::Player& role) { role.Grant({.exp = 10}); });
    Picture("frame-level-up", 0.5f);
}

}  // namespace
