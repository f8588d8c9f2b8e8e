// The login screen, and the journeys that begin or end on it.
#include "core/game_app.h"
#include "host/sandbox_channel.h"
#include "lib/log.h"
#include "scenes/login/login_request.h"
#include "sdk/channel_callbacks.h"
#include "sdk/share_sdk.h"
#include "state/info_login.h"
#include "state/player.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
using testing::HasSubstr;
using testing::Not;
using VQBox::CVQBox;
using VQObj::CInfoLogin;

constexpr std::string_view kStart = "进入江湖";

using LoggingIn = test::GameTest;

TEST_F(LoggingIn, LeadsThroughTheChannelToTheHubWithoutLoggingTheAccount) {
    std::string log;
    // Set before the login, so that its lines are caught. The sink writes to a local string and
    // has to be taken away before that string goes.
    VQLib::SetLogSink([&](VQLib::LogLevel, std::string_view line) { log += line; });
    GoToLoginScreen();
    const std::string account = GetShareSDK().account_id;
    EXPECT_TRUE(Shows(Text::kWelcome, GetShareSDK().account_nick));
    EXPECT_EQ(Sent<MSG_C2L_RQ_SEND_SID>().at(0).session_id.View(), SandboxChannel::Session());
    const MSG_ACCOUNT_REGISTER registration = Sent<MSG_ACCOUNT_REGISTER>().at(0);
    // A channel account has no password of its own here; the MD5 of the account name stands in for
    // it.
    EXPECT_EQ(registration.password.View(), MD5(account));
    EXPECT_EQ(registration.device_id.View(), getUUID());
    EXPECT_EQ(registration.system_version.View(), "Linux");
    EXPECT_EQ(GetLoginInfo().GetMail(), account);
    EXPECT_EQ(GetLoginInfo().GetPasswd(), MD5(account));

    Login();
    VQLib::SetLogSink({});
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(TopBox(), nullptr);
    // The log may show the first three characters of the account, but the next check rules out the
    // whole of it.
    EXPECT_THAT(log, HasSubstr("msg.acc.sz mail " + account.substr(0, 3)));
    EXPECT_THAT(log, Not(HasSubstr(account)));
    ExpectMirrorMatchesServer();
}

TEST_F(LoggingIn, WithoutARoleLeadsToThePrologue) {
    GoToLoginScreen();
    Tap(kStart);
    EXPECT_EQ(Screen(), ES_LOGIN_ROLE_JOB);
}

TEST_F(LoggingIn, AfterLoggingOutLeadsBackToTheSameRole) {
    Login([](server::Player& role) { role.Grant({.gold = 77}); });
    // Remembers the total and not the 77 granted, so the check does not depend on what gold a role
    // starts with.
    const int gold = GetUserInfo().gold;
    Tap("设置");
    Tap({100, 1001}, ScreenRoot());
    Tap("退出登录");
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    // The gold is gone from the client after logging out, so the amount found after the next login
    // must have come from the server.
    EXPECT_EQ(GetUserInfo().gold, 0);

    Tap(kStart);
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(GetUserInfo().gold, gold);
    ExpectMirrorMatchesServer();
}

TEST_F(LoggingIn, IsWhereAStoppedServerOrALostConnectionLeadsWithOneBox) {
    Login();
    // A cut connection and a stopped server both end on the login screen with exactly one box, but
    // with different texts: here the connection was lost, further down the server is under
    // maintenance.
    CutConnection();
    Wait(3);
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    EXPECT_EQ(NodesOf<CVQBox>().size(), 1u);
    EXPECT_TRUE(Shows(Text::kConnectionLost));
    TapOk();
    Tap(kStart);
    ASSERT_EQ(Screen(), ES_MAIN);
    ExpectMirrorMatchesServer();

    StopServers();
    Wait(3);
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    EXPECT_EQ(NodesOf<CVQBox>().size(), 1u);
    EXPECT_TRUE(Shows(Text::kServerMaintenance));
}

TEST_F(LoggingIn, IsFollowedByAHeartbeatEveryThirtySeconds) {
    GoToLoginScreen();
    SkipTime(60);
    EXPECT_EQ(Sent<MSG_HEART_BEAT>().size(), 0u);
    Login();
    // After 28 seconds no beat is due yet. Another 33 make 61, which takes in the beats at 30 and
    // 60.
    SkipTime(28);
    EXPECT_EQ(Sent<MSG_HEART_BEAT>().size(), 0u);
    Wait(33);
    EXPECT_EQ(Sent<MSG_HEART_BEAT>().size(), 2u);
}

TEST_F(LoggingIn, WaitsTwentySecondsForEitherServerAndCanThenBeTriedAgain) {
    Silence(MsgId::kRqSendSid);
    Start();
    Settle();
    // Leaves the notices of the first start for the login screen, where the silent channel login
    // keeps a box up until its time is over.
    PressBack();
    SkipTime(20);
    EXPECT_NE(TopBox(), nullptr);
    SkipTime(1);
    EXPECT_EQ(TopBox(), nullptr);
    Silence(MsgId::kRqSendSid, false);
    // The earlier channel login failed, so this tap only repeats it. Entering the game takes a
    // further tap.
    Tap(kStart);
    EXPECT_TRUE(g_pGame->GetHasLoginSDK());

    // Now the game server is the silent one. The same limit applies: still connected after 20
    // seconds, given up after 21, with no box left to block another try.
    Silence(MsgId::kAccountLogin);
    Wait(1);
    Tap(kStart);
    SkipTime(20);
    EXPECT_NE(GetTCPGame(), nullptr);
    SkipTime(1);
    EXPECT_EQ(GetTCPGame(), nullptr);
    EXPECT_EQ(TopBox(), nullptr);
    Silence(MsgId::kAccountLogin, false);
    Wait(1);
    Tap(kStart);
    EXPECT_EQ(Screen(), ES_LOGIN_ROLE_JOB);
}

TEST_F(LoggingIn, IsSentOnceForTwoQuickTaps) {
    Silence(MsgId::kAccountLogin);
    GoToLoginScreen();
    Wait(1);
    // The point is worked out once and touched directly. Tap throws when its target cannot be
    // tapped, which may be so once the first touch has opened a request.
    const engine::Point button = Find({100, 1004})->toWorld({20, 20});
    Touch(button);
    Touch(button);
    Wait(2);
    // Two seconds on, the first login is still unanswered, and another tap must not send a second
    // one.
    TapAt(button);
    EXPECT_EQ(Sent<MSG_ACCOUNT_LOGIN>().size(), 1u);
}

TEST_F(LoggingIn, ThatIsRefusedSaysSoAndClosesOnOk) {
    GoToLoginScreen();
    // Overwrites the stored account with one the server does not know.
    GetLoginInfo().SetMail("nobody", "", "");
    Tap(kStart);
    EXPECT_TRUE(Shows(Text::kLoginRefused));
    TapOk();
    EXPECT_EQ(GetTCPGame(), nullptr);
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(LoggingIn, WithAChannelAccountOfFiveCharactersAsksTheChannelAgain) {
    GoToLoginScreen();
    ForgetSent();
    // Five characters are too few for a channel account, so the start button asks the channel for
    // a new session and sends no login.
    GetShareSDK().account_id = "12345";
    Tap(kStart);
    EXPECT_EQ(Sent<MSG_C2L_RQ_SEND_SID>().size(), 1u);
    EXPECT_EQ(Sent<MSG_ACCOUNT_LOGIN>().size(), 0u);
}

TEST_F(LoggingIn, ThroughFqRegistersFirstAndThroughTaroGoesStraightToTheGame) {
    GoToLoginScreen();
    // Has to be set before the callback, since the login takes its account from here and not from
    // the name passed below.
    GetShareSDK().publishing.open_id = "fq-account";
    ThreadLogin(true, static_cast<int>(EPLAT::kFq), "name");
    Settle();
    EXPECT_EQ(GetLoginInfo().GetELogin(), CInfoLogin::kFq);
    Tap(kStart);
    EXPECT_EQ(Sent<MSG_ACCOUNT_LOGIN>().back().account.View(), "fq-account");
    EXPECT_EQ(Screen(), ES_LOGIN_ROLE_JOB);

    EnterLoginMain();
    Settle();
    // With this platform the last argument is the account itself, and the game is entered without
    // a tap on the start button.
    ThreadLogin(true, static_cast<int>(EPLAT::kTaroWeb), "taro-account");
    Settle();
    EXPECT_EQ(Sent<MSG_ACCOUNT_LOGIN>().back().account.View(), "taro-account");
    EXPECT_EQ(Screen(), ES_LOGIN_ROLE_JOB);
}

TEST_F(LoggingIn, CarriesWhatItsModeCallsFor) {
    Start();
    GetLoginInfo().SetMail("account", "password", "");
    GetShareSDK().SetPlatName("web");
    // Each row holds the mode, the login type sent, the account and the password. Mode and type
    // are separate numberings: mode 0 is sent as 6 and mode 3 as 0, so a cast would not do. The
    // password is empty, the MD5 of the account or the MD5 of the password, depending on the mode.
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {0, 6, getDeviceId(), ""},          {1, 1, "account", MD5("account")},  {2, 2, "web", ""},
        {3, 0, "account", MD5("password")}, {4, 3, "account", MD5("password")}, {5, 7, "account", MD5("password")},
        {6, 8, "account", MD5("account")}};
    for (const auto& [mode, type, account, password] : cases) {
        GetLoginInfo().SetELogin(static_cast<CInfoLogin::ELOGIN>(mode));
        const MSG_ACCOUNT_LOGIN request = VQScene::StoredLoginRequest();
        EXPECT_EQ(static_cast<int>(request.login_type.Get()), type) << mode;
        EXPECT_EQ(request.account.View(), account) << mode;
        EXPECT_EQ(request.password.View(), password) << mode;
    }
}

}  // namespace
