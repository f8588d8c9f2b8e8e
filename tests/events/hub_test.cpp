// The activity hub, its meals and its travel page.
#include "core/guide_task.h"
#include "data/meals.h"
#include "events/activity_fixture.h"
#include "scenes/travel/travel_boxes.h"

namespace test {
namespace {

using namespace VQMSG;

// Follows the hub's list of pages, the meals and the travel page, from the player's taps to the
// state on client and server. The clock matters throughout: `BelieveServerTime` changes what the
// client takes for the server's time, while `SetClock` and `SkipTime` move the game's own. The
// travel tests set out with a given amount of gold, wait for the summary box and close it before
// they look at what the player may do next. `Silence` keeps the server from answering where a test
// sends its own reply.
constexpr int kMove = 1100;
constexpr int kTenMoves = 1101;

TEST_F(ActivityTest, ListsThePagesWithTheirMarksAndDropsTheSevenDaysOnceOver) {
    Open("酒家用膳");
    EXPECT_THAT(ShownTexts(Strip()), testing::UnorderedElementsAre("酒家用膳", "云游四海", "每日首充", "每日签到",
                                                                   "成长礼包", "七日登录", "月卡福利"));
    EXPECT_TRUE(IsMarked("每日签到") && IsMarked("七日登录"));
    EXPECT_FALSE(IsMarked("酒家用膳") || IsMarked("云游四海") || IsMarked("每日首充") || IsMarked("成长礼包"));

    // Neither page has been made.
    WithRole([](server::Player& role) { role.Grant({.exp = 100'000}); });
    // Eight measures, of which the last alone is raised; that is enough to bring a gift within
    // reach.
    Receive(MSG_S2C_REP_GET_GROW_UP_REWARD_INFO{.progress = {0, 0, 0, 0, 0, 0, 0, 9999}});
    Receive(MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO{.ended = 1});
    EXPECT_TRUE(IsMarked("成长礼包"));
    // `IsMarked` throws for a missing entry, so this also shows that the entry is still listed. It
    // goes when the hub is entered again below.
    EXPECT_FALSE(IsMarked("七日登录"));

    EnterSceneMain();
    Tap("活动");
    EXPECT_EQ(ShownTexts(Strip()).size(), 6);
    EXPECT_FALSE(FindText("七日登录"));
    Tap({1, 1, 1}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_MAIN);
}

TEST_F(ActivityTest, MealsFollowTheServersClockWhateverTheDevicesSays) {
    // The windows are 12 to 13, 18 to 19 and 21 to 22 o'clock, with the end excluded: at 13:00 the
    // wait is five hours. A last meal counts only if it fell in the current window of the same
    // day, so 11:05 leaves the 12:30 meal open, and so does yesterday's 12:10. After 12:10 today
    // the wait at 12:30 runs to 18:00, which is 05:30:00. After the last window it runs to the
    // next noon: 22:15 gives 13:45:00.
    const struct {
        std::time_t server_time, last_meal;
        std::string_view countdown;
    } cases[] = {
        {InMarch(3, 0), 0, "12:00:00"},
        {InMarch(3, 11, 59, 59), 0, "00:00:01"},
        {InMarch(3, 12), 0, "00:00:00"},
        {InMarch(3, 12, 30), InMarch(3, 11, 5), "00:00:00"},
        {InMarch(3, 12, 30), InMarch(3, 12, 10), "05:30:00"},
        {InMarch(3, 13), 0, "05:00:00"},
        {InMarch(20, 12, 59, 59), InMarch(19, 12, 10), "00:00:00"},
        {InMarch(20, 18, 1), InMarch(20, 12, 59), "00:00:00"},
        {InMarch(20, 18, 1), InMarch(20, 18), "02:59:00"},
        {InMarch(20, 21, 40), InMarch(20, 18), "00:00:00"},
        {InMarch(20, 21, 40), InMarch(20, 21, 5), "14:20:00"},
        {InMarch(20, 22, 15), 0, "13:45:00"},
    };
    Open("酒家用膳");
    for (const auto& [server_time, last_meal, countdown] : cases) {
        SCOPED_TRACE(server_time);
        BelieveServerTime(server_time);
        GetUserInfo().meal_time = static_cast<std::uint32_t>(last_meal);
        // Runs a frame in which no time passes, so the page refreshes and the countdown stays
        // exact to the second.
        Step(0);
        EXPECT_EQ(TextOf({2}, Page()), countdown);
        EXPECT_EQ(IsEnabled({1, 1}, Page()), countdown == "00:00:00");
        EXPECT_EQ(IsMarked("酒家用膳"), countdown == "00:00:00");
    }
}

TEST(Meals, AWindowIsOneLocalHourAlsoInAZoneOfHalfHours) {
    const char* old_zone = std::getenv("TZ");
    // Copied because `setenv` may invalidate the pointer that `getenv` gave.
    const std::optional<std::string> zone = old_zone ? std::optional<std::string>(old_zone) : std::nullopt;
    // POSIX signs are reversed: this zone is five and a half hours ahead of UTC.
    setenv("TZ", "HALF-5:30", 1);
    tzset();
    // In UTC the two times are 06:40 and 07:10. Windows cut at whole UTC hours would put them
    // apart and offer a second meal; in local time both lie between 12 and 13, and the next meal
    // is 5:20 away.
    EXPECT_EQ(VQData::SecondsToMeal(InMarch(3, 12, 40), InMarch(3, 12, 10)), 5 * 3600 + 20 * 60);
    // An unset variable is unset again, since an empty one would mean another zone than the
    // system's. The check above does not return on failure, so this runs in any case.
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(ActivityTest, EachMealIsServedOnce) {
    Open("酒家用膳");
    const int stamina = GetUserInfo().stamina;
    for (const int hour : {12, 18}) {
        SetClock(InMarch(12, hour, 30));
        Tap({1, 1}, Page());
        EXPECT_TRUE(Shows(Text::kMealTaken));
        TapOk();
        EXPECT_FALSE(IsEnabled({1, 1}, Page()) || IsMarked("酒家用膳"));
    }
    // Two meals of 50 each.
    EXPECT_EQ(GetUserInfo().stamina, stamina + 100);
    ExpectMirrorMatchesServer();

    // A client that is mistaken about the time gets no meal, and is put right.
    BelieveServerTime(InMarch(12, 21));
    Tap({1, 1}, Page());
    // It is still 18:30 for the server, and that meal is eaten. The refusal opens no box, and the
    // button goes off because the client's time is corrected.
    EXPECT_FALSE(TopBox() || IsEnabled({1, 1}, Page()));
    EXPECT_EQ(GetUserInfo().stamina, stamina + 100);
}

class TravelPageTest : public ActivityTest {
protected:
    // The guide's task defaults to done, so that the guide stays out of tests that are not about
    // it.
    void SetOut(int gold, int task = guide_task::kDone) {
        Open("云游四海", [gold](server::Player& role) {
            role.Info().gold = gold;
            role.Info().level = 4;
        });
        SetTaskId(task);
    }
    // Gives up after 600 steps of 0.1, a minute of game time. A failed assertion here leaves this
    // helper only, and the calling test runs on.
    void AwaitSummary() {
        for (int frame = 0; frame < 600 && !TopBox<VQScene::CSceneTravel_Reward>(); ++frame) Step(0.1f);
        ASSERT_TRUE(TopBox<VQScene::CSceneTravel_Reward>());
    }
    void CloseSummary() {
        Wait(0.6f);
        TapAt({320, 500});
    }
    bool CanLeave() { return CanTap({600, 100, 1001}, FrameRoot()); }
};

TEST_F(TravelPageTest, TenMovesKeepThePlayerOnThePageUntilTheirSummary) {
    // Ten moves cost five gold each, so 55 leaves exactly one more move.
    SetOut(55);
    Tap({100, kTenMoves}, Page());
    // Both this and the way back must be ignored while the moves run; the next checks still find
    // the travel page.
    Choose("每日签到");
    Tap({1, 1, 1}, ScreenRoot());
    ASSERT_EQ(Screen(), ES_ACTIVITY);
    EXPECT_FALSE(IsEnabled({100, kMove}, Page()) || CanLeave());

    const int silver = GetUserInfo().silver;
    AwaitSummary();
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 10);
    // The silver was read after the moves had begun, so it may already hold the first gain. The
    // summary can then exceed the difference, but not fall below it.
    EXPECT_GE(std::stoi(TextOf({100, 3}, TopBox())), GetUserInfo().silver - silver);
    while (TopBox()) CloseSummary();
    EXPECT_TRUE(CanLeave());

    // The last five gold pay for one move, but not for ten.
    Tap({100, kTenMoves}, Page());
    EXPECT_TRUE(Shows(Text::kTravelTenTimes) && TopBox());
    TapCancel();
    Tap({100, kMove}, Page());
    AwaitSummary();
    EXPECT_EQ(GetUserInfo().gold, 0);
    ExpectMirrorMatchesServer();
}

TEST_F(TravelPageTest, ARefusedMoveLetsThePlayerGo) {
    SetOut(100);
    Silence(kIdOf<MSG_TRAVEL_GOLD>);
    Tap({100, kTenMoves}, Page());
    EXPECT_FALSE(CanLeave());
    // One refusal ends the whole run: the controls come back, and of ten moves a single request
    // was sent.
    Receive(MSG_TRAVEL_GOLD_R{.result = kRefused});
    EXPECT_TRUE(CanLeave() && IsEnabled({100, kTenMoves}, Page()));
    Tap({1, 1, 1}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 1);
}

TEST_F(TravelPageTest, ANewDayBringsBackTheSilverFare) {
    Login();
    WithRole([](server::Player& role) {
        role.Info().travels_today = 5;
        // Brings the client the changed count before the page is opened.
        role.SendRecord();
    });
    Tap("活动");
    Choose("云游四海");
    EXPECT_EQ(TextOf({403}, Page()), "0/5");
    SkipTime(kDay);
    EXPECT_EQ(TextOf({403}, Page()), "5/5");
    EXPECT_TRUE(IsShown({201}, Page()));
}

TEST_F(TravelPageTest, TheGuideGoesOnToTheShopAfterAMove) {
    SetOut(100, guide_task::kGoToShop);
    Tap({100, kMove}, Page());
    AwaitSummary();
    // A higher level could change what the guide does next.
    GetUserInfo().level = 4;  // whatever experience the move gave
    CloseSummary();
    ASSERT_TRUE(GuideTarget());
    EXPECT_TRUE(GuideTarget()->worldBox().contains(Find({600, 100, 1004}, FrameRoot())->worldBox().center()));
    TapGuide();
    EXPECT_EQ(Screen(), ES_SHOP_MAIN);
}

PICTURE_TEST(TravelPageTest, MealsAndTravel) {
    SetOut(100);
    Picture("activity-travel");
    Tap({100, kTenMoves}, Page());
    AwaitSummary();
    Picture("activity-travel-summary");
    while (TopBox()) CloseSummary();
    Choose("酒家用膳");
    Picture("activity-meal-waiting");
    // Five minutes into the noon window, so the page changes from waiting to serving.
    SetClock(InMarch(12, 12, 5));
    Picture("activity-meal");
}

}  // namespace
}  // namespace test
