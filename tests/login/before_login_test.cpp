// The first screen, the notices before login and the server list.
#include "core/game_app.h"
#include "core/settings.h"
#include "engine/director.h"
#include "lib/clock.h"
#include "loopback_address.h"
#include "loopback_peer.h"
#include "scenes/core/notice_list.h"
#include "state/info_login.h"
#include "state/player.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
using testing::ElementsAre;

using FirstScreen = test::GameTest;

constexpr std::string_view kUnreachable = "连不上服务器，请检查网络后重新启动";

TEST_F(FirstScreen, ShowsTheNoticesOnlyOnTheFirstStart) {
    Start();
    Settle();
    EXPECT_EQ(Screen(), ES_ANNOUNCEMENT_BEFORLOGIN);
    EXPECT_TRUE(Shows("墨锋出鞘"));
    EXPECT_FALSE(CanTap({100, 1004}));
    EXPECT_EQ(Sent<MSG_NOTICE_SELECT>().at(0).platform, 8u);
    Tap({100, 100101});
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);

    // The restart keeps what was saved on the device, and this time the login screen comes up
    // without the notices.
    Quit();
    Start();
    Settle();
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
}

TEST_F(FirstScreen, GivesUpInTheTwentyFirstSecondAndEndsOnTheBackKey) {
    Silence(MsgId::kAccountGetServerInfo);
    Start();
    // After 20 seconds the attempt is still open; the next second ends it.
    SkipTime(20);
    EXPECT_NE(GetTCPLogin(), nullptr);
    EXPECT_TRUE(Shows("正在连接服务器……"));
    SkipTime(1);
    EXPECT_EQ(GetTCPLogin(), nullptr);
    EXPECT_EQ(Screen(), ES_LOGIN_UPDATE);
    EXPECT_TRUE(Shows(kUnreachable));
    EXPECT_FALSE(Shows("正在连接服务器……"));

    PressBack();
    EXPECT_TRUE(engine::director().hasEnded());
}

// The login server says what the test writes for it.
class ScriptedLoginServer : public test::GameTest {
protected:
    // The members are built before this body runs, so the peer already listens when Start makes
    // the game connect. The address has to be set before Start, and Accept can only follow it.
    ScriptedLoginServer() {
        StartServers();
        g_settings.login_address = address_;
        Start();
        peer_.Accept();
    }

    // Takes the general Frame, so a test can pass any message that converts to one. Settling
    // afterwards lets the game act on the bytes before the test looks at the screen.
    void Say(Frame frame) {
        std::vector<std::byte> bytes(frame.Length());
        frame.CopyTo(bytes);
        peer_.Write(bytes);
        Settle();
    }

    std::vector<std::string> TitlesFromTheTop() {
        std::vector<std::string> titles;
        for (engine::Node* title : FindAll({101}, Find({201}))) {
            titles.push_back(dynamic_cast<engine::Label&>(*title).text());
        }
        return titles;
    }

    // Must be declared before peer_, which is built from it.
    const std::string address_ = test::OwnLoopbackAddress(1);
    test::LoopbackPeer peer_{address_, CVQPublic::GetLoginPort()};
};

TEST_F(ScriptedLoginServer, ARefusedOrCutOffServerListLeavesTheFirstScreenStandingAndSaying) {
    EXPECT_FALSE(Shows(kUnreachable));
    Say(MSG_ACCOUNT_GET_SERVER_INFO_R{.result = kRefused});
    EXPECT_EQ(GetTCPLogin(), nullptr);
    EXPECT_TRUE(Shows(kUnreachable));

    // Entering the screen again opens a new connection, which has to be accepted anew, and takes
    // the old failure text away.
    EnterLoginUpdate();
    peer_.Accept();
    EXPECT_FALSE(Shows(kUnreachable));
    // Hangs up without having answered; the game must treat this like a refusal and not sit out
    // its time limit.
    peer_.HangUp();
    Settle();
    EXPECT_EQ(GetTCPLogin(), nullptr);
    EXPECT_EQ(Screen(), ES_LOGIN_UPDATE);
    EXPECT_TRUE(Shows(kUnreachable)) << "at once, not when the time is up";
}

TEST_F(ScriptedLoginServer, NoticesStandByIdAndOneThatComesAgainTakesItsOldPlace) {
    // A notice that arrives ahead of the server list makes the game show the notices next. The
    // screen then connects for itself, hence the second Accept below.
    Say(MSG_NOTICE_ADD_R{.id = 30});
    Say(MSG_ACCOUNT_GET_SERVER_INFO_R{});
    ASSERT_EQ(Screen(), ES_ANNOUNCEMENT_BEFORLOGIN);
    peer_.Accept();

    for (const uint32_t id : {30, 10, 20})
        Say(MSG_NOTICE_ADD_R{.id = id, .title = std::to_string(id), .content = "文"});
    // Replacing a known notice leaves the shown rows alone: the old title "20" is still there in
    // the next check. The new title appears when notice 5, an id not seen before, is added.
    Say(MSG_NOTICE_ADD_R{.id = 20, .title = "changed"});
    EXPECT_THAT(TitlesFromTheTop(), ElementsAre("10", "20", "30"));
    Say(MSG_NOTICE_ADD_R{.id = 5, .title = "5"});
    EXPECT_THAT(TitlesFromTheTop(), ElementsAre("5", "10", "changed", "30"));
}

TEST_F(ScriptedLoginServer, ARefusedRegistrationSaysSoAndOpensNeitherListNorGame) {
    MSG_ACCOUNT_GET_SERVER_INFO_R servers;
    servers.list.Add({.id = 1, .name = "一区"});
    Say(servers);
    peer_.Accept();
    // The account has to come first, as the game registers with it; the refusal then answers that
    // registration.
    Say(MSG_L2C_RQ_SEND_SID_R{.account = "account"});
    Say(MSG_ACCOUNT_REGISTER_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kChannelLoginRefused));
    TapOk();

    // Both buttons can be tapped but lead nowhere: the screen stays the same and no game
    // connection is opened.
    Tap("更换");
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    Tap("进入江湖");
    EXPECT_EQ(GetTCPGame(), nullptr);
}

using RecycledNotices = test::GameTest;

TEST_F(RecycledNotices, ShowWhatAFullListShowsWithAFewRows) {
    Start();
    engine::ScrollView* full = engine::make<engine::ScrollView>(engine::Size{500, 300});
    engine::ScrollView* recycled = engine::make<engine::ScrollView>(engine::Size{500, 300});
    VQScene::NoticeList lists[2];
    // The contents grow from 0 to 99 letters, so a reused row has to take on texts of very
    // different length.
    for (uint32_t id = 0; id < 12; ++id) {
        for (auto& list : lists) list.Add({.id = id, .title = std::to_string(id), .content = std::string(id * 9, 'x')});
    }
    lists[0].ShowIn(full, VQScene::NoticeList::kBeforeLogin);
    lists[1].ShowIn(recycled, VQScene::NoticeList::kBeforeLogin, VQScene::NoticeList::Rows::kRecycled);
    // Fewer than seven nodes for twelve notices shows that rows are being reused.
    EXPECT_LT(recycled->container()->children().size(), 7u);

    // Maps the bottom edge of each row that overlaps the view to its title. A row 80 high with its
    // bottom at -30 reaches up to 50 and counts; at -80 it only touches the edge and does not.
    // Spare rows outside the view therefore make no difference.
    const auto visible_rows = [](const engine::ScrollView& view) {
        std::map<float, std::string> titles;
        for (const engine::Node* row : view.container()->children()) {
            const float bottom = row->position().y + view.contentOffset().y;
            if (bottom < 300 && bottom + row->contentSize().height > 0) {
                titles[bottom] = row->child<engine::Label>(101)->text();
            }
        }
        return titles;
    };
    // The comparison comes before the move, so the first pass checks both views as they opened,
    // and each later pass checks the offset set by the pass before.
    for (float y = full->minContainerOffset().y; y <= 0; y += 70) {
        EXPECT_EQ(visible_rows(*recycled), visible_rows(*full));
        for (auto* view : {full, recycled}) view->setContentOffset({0, y});
    }
}

class ServerList : public test::GameTest {
protected:
    // Lists servers 1 to `count`, of which the second is for white-listed accounts only.
    void Open(int count) {
        GoToLoginScreen();
        MSG_ACCOUNT_GET_SERVER_INFO_R servers;
        for (int id = 1; id <= count; ++id) {
            servers.list.Add({.id = id, .name = fmt::format("{}区 烟雨江南", id), .white_list_only = id == 2});
        }
        // Replaces the list the server sent, and must do so before the tap that opens the
        // selection screen.
        GetLoginInfo().SetSvrInfo(servers);
        Tap("更换");
    }

    // The ids of a view's rows, from the top.
    std::vector<int> Listed(int view_tag) {
        std::vector<int> ids;
        for (engine::Node* name : FindAll({200}, ScreenRoot()->childByTag(view_tag))) {
            // The names begin with the id, and stoi stops at the first character that is no digit:
            // "12区 烟雨江南" gives 12.
            ids.push_back(std::stoi(dynamic_cast<engine::Label&>(*name).text()));
        }
        return ids;
    }

    engine::Node* RowOf(int id) { return FindText(fmt::format("{}区 烟雨江南", id), ScreenRoot()->childByTag(kAll)); }
    void Choose(int id) { TapAt(RowOf(id)->toWorld({})); }

    static constexpr int kRecent = 100;
    static constexpr int kAll = 101;
};

TEST_F(ServerList, AChoiceIsRememberedAndDoesNotAskTheChannelAgain) {
    Open(4);
    EXPECT_THAT(Listed(kRecent), ElementsAre());
    // Server 2 is held back from an account that is not white-listed. The rest stand with the
    // highest id on top.
    EXPECT_THAT(Listed(kAll), ElementsAre(4, 3, 1));
    ForgetSent();
    Choose(1);
    EXPECT_EQ(TextOf({201}), "1区 烟雨江南");
    EXPECT_TRUE(Shows(GetLString(Text::kWelcome, "")));
    EXPECT_THAT(SentFrames(), testing::IsEmpty());

    Tap("更换");
    Choose(3);
    // The recent servers survive a restart, the last chosen first.
    Quit();
    Open(4);
    EXPECT_THAT(Listed(kRecent), ElementsAre(3, 1));

    GetPlayer().SetIsWhiteListUser(true);
    // The screen is entered again so that its rows are built with the new flag.
    EnterLoginServerSel();
    EXPECT_THAT(Listed(kAll), ElementsAre(4, 3, 2, 1));
}

TEST_F(ServerList, AScrollOfTenPointsIsNoChoice) {
    Open(30);
    Wait(1);
    // Of these 30 points 23 scroll the list, which is past ten, so lifting the finger chooses
    // nothing. The 14 points below scroll it by only 7, and that still counts as a choice.
    Drag(RowOf(28)->toWorld({}), {0, 30});
    EXPECT_EQ(Screen(), ES_LOGIN_SERVER_SEL);
    Wait(2);
    Drag(RowOf(27)->toWorld({}), {0, 14});  // The first seven points move nothing.
    EXPECT_EQ(GetLoginInfo().GetLoginServerId0(), 27);
}

PICTURE_TEST(ServerList, BeforeLogin) {
    Silence(MsgId::kAccountGetServerInfo);
    Start();
    Picture("first-screen");
    // Waits past the twenty seconds, so the failure text is up.
    Picture("first-screen-unreachable", 21);

    // From here on the server must answer again, as the login screen is reached through its list.
    Silence(MsgId::kAccountGetServerInfo, false);
    EnterSceneAnnouncementBeforLogin();
    Picture("notices-before-login");

    EnterLoginUpdate();
    GoToLoginScreen();
    Picture("login");
    Tap("更换");
    Picture("server-list-of-one");
    Tap("选择");
    Open(12);
    Picture("server-list");
}

}  // namespace
