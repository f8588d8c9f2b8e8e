/*
 * Checks the hub: where its buttons lead, when it asks for notices, and which marks it shows for
 * mail, free team slots, notices and activities. The activity mark has several causes, so its
 * tests first settle them all with ClaimEverything and then bring back one at a time. Messages
 * given to Receive stand in for the server's answers, while mail and team are changed in the
 * server's own record.
 */
#include "core/guide_task.h"
#include "state/player.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;

namespace tag {
// Tags of the marks, which are looked up from the root of the screen, not of the frame.
constexpr int kMailMark = 220;
constexpr int kTeamMark = 222;
constexpr int kNoticeMark = 3000;
constexpr int kActivityMark = 9999;
}  // namespace tag

class HubTest : public test::GameTest {
protected:
    bool IsMarked(int mark) { return IsShown({mark}, ScreenRoot()); }

    // Leaves the player with nothing to claim, and the answers about the other activities to the test.
    void ClaimEverything() {
        // The server's own answers to these two requests could light the mark again, so they are
        // held back.
        Silence(MsgId::kGetMrscInfo);
        Silence(MsgId::kGetGrowUpRewardInfo);
        Receive(MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO{.ended = 1});
        // The last date is the day the test clock stands at, 12 March, so today's sign-in counts
        // as done.
        Receive(MSG_S2C_SIGN_UP_INFO{.month = 3, .days_signed = 1, .last_date = 20250312});
    }
};

TEST_F(HubTest, EveryButtonLeadsToItsScreen) {
    // High enough that none of the screens below is still locked.
    Login([](server::Player& role) { role.Info().level = 20; });
    const std::pair<std::string_view, ESTATUS> ways[] = {
        {"阵容", ES_TEAM_EDIT_NEW}, {"修炼", ES_DEVELOP_XL}, {"主角", ES_HERO},           {"图鉴", ES_WULINPU},
        {"活动", ES_ACTIVITY},      {"奖励", ES_DAYREWARD},  {"信件", ES_MAIL},           {"公告", ES_ANNOUNCEMENT},
        {"闯荡江湖", ES_PVE},       {"棋局", ES_CHESS_MAIN}, {"竞技", ES_ATHLETICS_MAIN}, {"商城", ES_SHOP_MAIN},
        {"行囊", ES_BACKPACK_ROLE}, {"设置", ES_OTHER},      {"VIP", ES_PREROGATIVEFUN},
    };
    for (const auto& [caption, screen] : ways) {
        Tap(caption);
        EXPECT_EQ(Screen(), screen) << caption;
        EnterSceneMain();
    }
    // This button is found by its tag and leads to the same screen as the hero button.
    Tap({100, 1009}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_HERO);
    ExpectMirrorMatchesServer();
}

// For a player still in the guide the hub alone asks; the notices themselves were seen before login.
TEST_F(HubTest, AsksForNoticesOncePerRunAndMarksOnlyNewOnes) {
    Login();
    Quit();
    GoToLoginScreen();
    WithRole([](server::Player& role) { role.Info().task_id = guide_task::kGoToChess; });
    // Drops what was asked at the login screen, so that only the hub's request is counted.
    ForgetSent();
    Tap("进入江湖");
    WaitUntil([this] { return Screen() == ES_MAIN; });
    const std::vector<MSG_NOTICE_SELECT> asked = Sent<MSG_NOTICE_SELECT>();
    ASSERT_EQ(asked.size(), 1);
    // The notices screen asks with 1; the hub's 0 tells the two apart.
    EXPECT_EQ(asked[0].for_display, 0);
    EXPECT_FALSE(IsMarked(tag::kNoticeMark));
    ForgetSent();
    EnterSceneMain();
    EXPECT_THAT(Sent<MSG_NOTICE_SELECT>(), testing::IsEmpty());

    Receive(MSG_NOTICE_ADD_R{.id = 777});
    EXPECT_TRUE(IsMarked(tag::kNoticeMark));
}

TEST_F(HubTest, MarksUnreadMailAndAFreeTeamSlot) {
    Login([](server::Player& role) { role.SendMail("掌门", "来信", "见字如面"); });
    Wait(0.3f);
    EXPECT_TRUE(IsMarked(tag::kMailMark));
    EXPECT_TRUE(IsMarked(tag::kTeamMark));

    RestartAndLogin([](server::Player& role) {
        for (auto& [id, mail] : role.GetRole().mails) mail.status = MailStatus::kRead;
        // The same card in every slot is enough, as the mark only looks for an empty one. The
        // player must own at least one card.
        role.Info().team.fill(role.GetRole().cards.begin()->first);
    });
    Wait(0.3f);
    EXPECT_FALSE(IsMarked(tag::kMailMark));
    EXPECT_FALSE(IsMarked(tag::kTeamMark));

    WithRole([](server::Player& role) { role.SendMail("掌门", "又及", "速回"); });
    EXPECT_TRUE(IsMarked(tag::kMailMark));
}

TEST_F(HubTest, ActivityMarkFollowsTheServersAnswers) {
    Login();
    EXPECT_TRUE(IsMarked(tag::kActivityMark));  // Today's sign-in waits.
    ClaimEverything();
    EXPECT_FALSE(IsMarked(tag::kActivityMark));
    // One request each since login: the silenced messages are asked for once.
    EXPECT_EQ(Sent<MSG_C2S_GET_MRSC_INFO>().size(), 1);
    EXPECT_EQ(Sent<MSG_C2S_GET_GROW_UP_REWARD_INFO>().size(), 1);

    MSG_S2C_REP_GET_MRSC_INFO boxes;
    boxes.list.Add({.status = BoxStatus::kClaimed});
    // Of the two boxes only this one can still be claimed, so the count is 1.
    boxes.list.Add({.status = BoxStatus::kClaimable});
    Receive(boxes);
    EXPECT_TRUE(IsMarked(tag::kActivityMark));
    EXPECT_EQ(GetPlayer().getMrscRewardNum(), 1);
    // An empty list replaces the one before, and the mark goes out.
    Receive(MSG_S2C_REP_GET_MRSC_INFO{});
    EXPECT_FALSE(IsMarked(tag::kActivityMark));

    // At level 40 an answer that lists no reward as taken means that some are waiting.
    GetUserInfo().level = 40;
    Receive(MSG_S2C_REP_GET_GROW_UP_REWARD_INFO{});
    EXPECT_TRUE(IsMarked(tag::kActivityMark));
}

TEST_F(HubTest, ActivityMarkShowsDuringAMealThatWasNotTaken) {
    Login();
    const auto marked_at = [this](std::time_t now, std::time_t last_meal) {
        GetUserInfo().meal_time = static_cast<uint32_t>(last_meal);
        SetClock(now);
        // Comes after the clock is set and settles every other cause, so only the meal can light
        // the mark.
        ClaimEverything();
        return IsMarked(tag::kActivityMark);
    };
    // At 12:10 the meal of 12:05 counts as taken. At 18:45 the evening meal is open and the last
    // one was at noon, so the mark shows. At 19:00 the time for it is over.
    EXPECT_FALSE(marked_at(test::InMarch(12, 12, 10), test::InMarch(12, 12, 5)));
    EXPECT_TRUE(marked_at(test::InMarch(12, 18, 45), test::InMarch(12, 12, 5)));
    EXPECT_FALSE(marked_at(test::InMarch(12, 19), test::InMarch(12, 12, 5)));
}

PICTURE_TEST(HubTest, Hub) {
    Login([](server::Player& role) {
        role.Info().level = 12;
        role.Grant({.silver = 28400, .gold = 360, .exp = 90});
        role.SendMail("掌门", "来信", "见字如面");
    });
    Picture("hub", 0.8f);

    // A long name and nine-digit silver show how the hub copes with wide text.
    RestartAndLogin([](server::Player& role) {
        role.Info().name = "西门吹雪满弓刀客";
        role.Info().level = 45;
        role.Info().woman = 1;
        role.Info().job = 1;
        role.Info().meridian_level = 48;
        role.Grant({.silver = 128'000'000, .gold = 1'250'000, .stamina = 100});
    });
    Receive(MSG_BROADCAST_R{.text = "恭喜燕归舟招得六星侠客", .repeats = 1, .interval = 1, .colour = 1});
    Picture("hub-master", 2.4f);
}

}  // namespace
