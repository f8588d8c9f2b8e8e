/*
 * Plays the arena's match screen by tapping it and checks what it shows, what it asks of the
 * server and what the client's own copy of the state holds. The numbers expected come from the
 * role that OpenMatch or Login sets up. WithRole changes that role on the server's side, sometimes
 * without telling the screen, while Receive hands the client a message with chosen contents. The
 * order of steps carries meaning: each tap depends on the counts, clock and boxes left by the
 * steps before it, so a line moved within a test changes what the later ones prove.
 */
#include "arena_fixture.h"
#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "scenes/arena/gift_box.h"
#include "scenes/arena/opponents.h"
#include "scenes/core/scene_base.h"

namespace test {
namespace {

using namespace VQMSG;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kOldRank = 403;
constexpr int kNewRank = 404;
constexpr int kCountdown = 409;
constexpr int kTakeGift = 1002;
// Looked up directly under the screen root. Where a tap must not lead into a fight, the tests
// check that no such node is there.
constexpr int kDoor = 1;

TEST_F(ArenaTest, AWinTakesTheOpponentsRank) {
    OpenMatch();
    EXPECT_EQ(Standing(tag::kOwnRank), "201");
    EXPECT_EQ(Standing(tag::kFightsLeft), "5");
    EXPECT_FALSE(IsEnabled({tag::kStanding, tag::kResting}));
    // At rank 201 the five opponents stand 10 places apart, the first of them 50 ahead.
    EXPECT_THAT(Column(tag::kRank), ElementsAre("151", "161", "171", "181", "191"));

    // The second row is the opponent of rank 161, the rank expected after the win. One fight also
    // starts the one-minute rest, which blocks the other rows as well.
    Tap("挑战", Rows()[1]);
    EXPECT_FALSE(CanTap({tag::kButton}, Rows()[0]));
    EXPECT_EQ(Standing(tag::kCooldown), "01:00");
    EXPECT_TRUE(IsEnabled({tag::kStanding, tag::kResting}));
    WatchFight();
    EXPECT_EQ(TextOf({kOldRank}, TopBox()), "201");
    EXPECT_EQ(TextOf({kNewRank}, TopBox()), "161");

    Tap("确定");
    EXPECT_EQ(Standing(tag::kOwnRank), "161");
    EXPECT_EQ(Standing(tag::kFightsLeft), "4");
    // The list is drawn up anew for the new rank: its first opponent is now 40 ahead of 161, and
    // 121 was not among the five before.
    EXPECT_EQ(Column(tag::kRank).front(), "121");
    EXPECT_EQ(GetFightAddPvpR().points, GetData().arena->GetData().win_points);
    ExpectMirrorMatchesServer();
}

TEST_F(ArenaTest, ALossMakesAFoeUntilItIsAvenged) {
    OpenMatch(MakeNovice);
    // Copied before the fight, because the name is looked for again on the other tab, after the
    // list has changed.
    const std::string winner = Column(tag::kName).front();
    Tap("挑战", Rows()[0]);
    WatchFight();
    EXPECT_EQ(TextOf({kNewRank}, TopBox()), "201");
    Tap("确定");
    EXPECT_EQ(Standing(tag::kOwnRank), "201");

    Tap({tag::kFoesTab}, ScreenRoot());
    EXPECT_THAT(Column(tag::kName), ElementsAre(winner));
    // The novice has just lost to this opponent, so the role is made stronger on the server before
    // the revenge.
    WithRole([](server::Player& role) {
        MakeChampion(role);
        role.SendRecord();
    });
    Tap("复仇");
    WatchFight();
    Tap("确定");
    // Revenge moves the rank too: the winner was the first row, which stands at 151 for a role of
    // rank 201. The avenged foe leaves the list.
    EXPECT_EQ(Standing(tag::kOwnRank), "151");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_TRUE(Shows("尚无仇家"));
}

TEST_F(ArenaTest, WithNoFightLeftOneIsBought) {
    OpenMatch([](server::Player& role) {
        MakeChampion(role);
        // Five fights a day are free, so none is left. The 39 gold pay for one more at 20 and
        // leave 19, one short of a second, which is the pair of numbers in the message below.
        role.Info().arena.fights_today = 5;
        role.Info().gold = 39;
    });
    Tap("挑战", Rows()[0]);
    EXPECT_TRUE(Shows(Text::kArenaNoFightsLeft));
    // The client refuses by itself: nothing is sent and no fight is entered.
    EXPECT_THAT(Sent<MSG_FIGHT_PVP>(), IsEmpty());
    EXPECT_EQ(ScreenRoot()->childByTag(kDoor), nullptr);
    TapOk();

    Tap({tag::kStanding, tag::kBuy});
    TapCancel();
    EXPECT_THAT(Sent<MSG_FIGHT_PVP_BUY>(), IsEmpty());
    Tap({tag::kStanding, tag::kBuy});
    EXPECT_TRUE(Shows(Text::kArenaBuyFight, 20));
    TapOk();
    // Five free and one bought, less the five already fought.
    EXPECT_EQ(Standing(tag::kFightsLeft), "1");
    Tap({tag::kStanding, tag::kBuy});
    EXPECT_TRUE(Shows(Text::kArenaGoldShort, 19, 20));
    TapOk();

    Tap("挑战", Rows()[0]);
    WatchFight();
    Tap("确定");
    EXPECT_EQ(Standing(tag::kFightsLeft), "0");
    ExpectMirrorMatchesServer();

    // 5 free + 2 bought - 9 fought gives -2, and the screen shows it as it is, not raised to zero.
    // After two purchases the buy button is disabled.
    Receive(MSG_FIGHT_PVP_INFO_R{.arena = {.fights_today = 9, .bought_today = 2}});
    EXPECT_EQ(Standing(tag::kFightsLeft), "-2");
    EXPECT_FALSE(IsEnabled({tag::kStanding, tag::kBuy}));
    Tap({tag::kFoesTab}, ScreenRoot());
    // A foe is needed before revenge can be tried. With no fight left, revenge is turned down with
    // a message of its own, not the one for an ordinary challenge.
    Receive(MSG_FIGHT_GET_CHOUREN_R{.opponents = {{{.id = 7}}}});
    Tap("复仇");
    EXPECT_TRUE(Shows(Text::kArenaNoRevengeLeft));
}

// The fights were spent elsewhere since the screen last heard the count.
TEST_F(ArenaTest, ARefusedFightBringsTheTrueCountAndTheNextTapTheMessage) {
    OpenMatch();
    // Changes the server's count only, so the screen goes on showing 5 and lets the next tap
    // through.
    WithRole([](server::Player& role) { role.Info().arena.fights_today = 5; });
    EXPECT_EQ(Standing(tag::kFightsLeft), "5");
    Tap("挑战", Rows()[0]);
    EXPECT_EQ(Standing(tag::kFightsLeft), "0");
    EXPECT_EQ(TopBox<VQScene::CSceneFight>(), nullptr);
    ExpectMirrorMatchesServer();

    // The door of the first attempt has to be gone before the second tap. Otherwise the last check
    // could not tell whether that tap had opened one.
    Wait(6.1f);
    ASSERT_EQ(ScreenRoot()->childByTag(kDoor), nullptr);
    Tap("挑战", Rows()[0]);
    EXPECT_TRUE(Shows(Text::kArenaNoFightsLeft));
    // The one request is that of the first tap. By the second the client knows the count is 0 and
    // asks nothing.
    EXPECT_THAT(Sent<MSG_FIGHT_PVP>(), SizeIs(1));
    EXPECT_EQ(ScreenRoot()->childByTag(kDoor), nullptr);
}

TEST_F(ArenaTest, TheGiftIsTakenOnceUntilEightInTheEvening) {
    OpenMatch(MakeNovice);
    const int gold = GetUserInfo().gold;
    Tap({tag::kStanding, tag::kGift});
    // A countdown of zero means that the gift can be taken now.
    EXPECT_EQ(TextOf({kCountdown}), "00:00:00");
    Tap({100, kTakeGift});
    WaitUntil([&] { return Shows(Text::kArenaGiftTaken); });
    TapOk();
    EXPECT_EQ(GetUserInfo().gold, gold + GetData().rank_rewards->GetData(kNewcomerRank)->gold);
    EXPECT_EQ(GetFightAddPvpR().points, VQScene::PointsOfRank(kNewcomerRank));
    EXPECT_FALSE(IsEnabled({100, kTakeGift}));
    ExpectMirrorMatchesServer();

    // From 19:30:15 to 20:00:00 there are 29 minutes and 45 seconds.
    SetClock(InMarch(12, 19, 30, 15));
    Step();
    EXPECT_EQ(TextOf({kCountdown}), "00:29:45");
    // At eight exactly the countdown is already for the next day, a full 24 hours. At 21:10 it is
    // 24:00 less 1:10, or 22:50.
    EXPECT_EQ(CVQBoxLibao::TimeToNextGift(InMarch(12, 20)), "24:00:00");
    EXPECT_EQ(CVQBoxLibao::TimeToNextGift(InMarch(12, 21, 10)), "22:50:00");
    Tap("关闭");

    SetClock(InMarch(12, 20));
    Tap({tag::kFoesTab}, ScreenRoot());
    Tap({tag::kStanding, tag::kGift});
    // The server would grant the gift at this hour, so its answer is silenced and a refusal is
    // handed in instead.
    Silence(MsgId::kFightPvpGetReward);
    Tap({100, kTakeGift});
    Receive(MSG_FIGHT_PVP_GET_REWARD_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kArenaGiftRefused));
    TapOk();
    Tap("关闭");

    // It has been taken elsewhere since the box opened.
    Tap({tag::kStanding, tag::kGift});
    // The box is open when this arrives, so the tap has to go by the newest state and not by that
    // of the moment of opening.
    Receive(MSG_FIGHT_PVP_INFO_R{.arena = {.gift_taken = 1}});
    Tap({100, kTakeGift});
    EXPECT_TRUE(Shows(Text::kArenaGiftAlreadyTaken));
}

TEST_F(ArenaTest, ShowsTheLeadingOpponentsByRankAndKeepsThemOverARefusal) {
    OpenMatch();
    // The empty fourth record ends the list: the opponent after it is dropped, though rank 1 would
    // put it first. The three before it are sorted by rank.
    MSG_FIGHT_GET_LIST_R list{
        .opponents = {{{.id = 1, .rank = 30}, {.id = 2, .rank = 12}, {.id = 3, .rank = 25}, {}, {.id = 5, .rank = 1}}}};
    Receive(list);
    EXPECT_THAT(Column(tag::kRank), ElementsAre("12", "25", "30"));
    EXPECT_FALSE(IsShown({501}, Rows()[0]));
    // A refusal carries no opponents. Taking it for an empty list would clear the rows.
    Receive(MSG_FIGHT_GET_LIST_R{.result = kRefused});
    EXPECT_THAT(Rows(), SizeIs(3));

    // Neither is for this screen.
    Receive(MSG_GET_DATA_R{.kind = GainKind::kRecruit, .silver = 5});
    Receive(MSG_FIGHT_END_R{});
    EXPECT_EQ(TopBox(), nullptr);

    Tap("挑战", Rows()[0]);
    // The first row is the opponent of rank 12, whose id is 2, although id 1 came first in the
    // message. The row and its target must be sorted together.
    EXPECT_EQ(Sent<MSG_FIGHT_PVP>().at(0).target_id, 2);
}

TEST_F(ArenaTest, SortsATeamByStarsAroundCardsThatTheTableLacks) {
    constexpr int kOneStar = 1009101;
    constexpr int kFiveStars = 1009105;
    constexpr int kUnknown = 42;
    Start();
    // The last number of a card is its order. The card that begins with 0 goes to the end, which
    // leaves the unknown one second among the other four. It keeps that place while the known ones
    // are sorted around it, by stars and then by order: 3 and 4 with five stars, then 1 with one
    // star.
    ArenaOpponent opponent{
        .id = 1,
        .team = {{{0, kFiveStars, 0}, {1, kOneStar, 1}, {1, kUnknown, 2}, {1, kFiveStars, 4}, {1, kFiveStars, 3}}}};
    VQScene::SortOpponents({&opponent, 1});
    std::vector<int> orders;
    for (const ArenaCard& card : std::span(opponent.team).first(5)) orders.push_back(card.order);
    EXPECT_THAT(orders, ElementsAre(3, 2, 4, 1, 0));
}

PICTURE_TEST(ArenaTest, FightLists) {
    Login(MakeNovice);
    Tap("竞技");
    Picture("arena-entrance");
    TapMatchPlacard();
    Picture("arena-match");
    Tap({tag::kFoesTab}, ScreenRoot());
    Picture("arena-no-foes");
    EnterSceneMain();
    // Sent without the match screen, to give the novice foes for the picture. Settle then lets the
    // answers come in before the foes are opened.
    for (const int robot : {3, 64}) VQScene::CSceneBase::SendData(MSG_FIGHT_PVP{.target_id = robot});
    Settle();
    EnterAthleticsJhpwChouJia();
    Settle();
    Picture("arena-foes");
    Tap({tag::kStanding, tag::kGift});
    Picture("arena-gift");
}

}  // namespace
}  // namespace test
