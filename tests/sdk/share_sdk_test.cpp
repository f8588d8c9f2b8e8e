/*
 * Checks what the share SDK asks of the platform and what it keeps from the answers. A recording
 * channel takes the place of the real one and writes each call down as text, so a test compares
 * whole calls, arguments and order included. Answers from the publishing platform come in through
 * the global observer, and requests to it go to a mock.
 */
#include "sdk/share_sdk.h"

#include <gmock/gmock.h>

#include "host/sandbox_channel.h"
#include "lib/log.h"
#include "net/records.h"
#include "offline_game.h"
#include "sdk/global_callback.h"
#include "state/info_login.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using VQMSG::EPLAT;

// Notes each call as its name followed by its arguments.
struct RecordingChannel : Channel {
    // Answers each call, even if with an empty text, so the callers see it as made. The reference
    // stays valid because nothing else is added to calls before the loop ends.
    std::optional<std::string> Call(const Method& method, std::span<const Argument> arguments) override {
        std::string& call = calls.emplace_back(method.name);
        for (const Argument& argument : arguments) {
            call += std::visit([](const auto& value) { return fmt::format(" {}", value); }, argument);
        }
        return answer;
    }

    std::vector<std::string> calls;
    std::string answer;
};

// Registers itself as the one platform instance for as long as it lives, so a test can have just
// one at a time.
struct MockPlatform : JZPlatform {
    MockPlatform() { instance = this; }
    ~MockPlatform() override { instance = nullptr; }

    MOCK_METHOD(void, JZLogin, (int), (override));
    MOCK_METHOD(void, JZLogout, (), (override));
    MOCK_METHOD(void, JZQueryFQMyInfo, (), (override));
};

// Installs the recording channel around each test. The members are built before the constructor's
// body runs, so channel_ is ready when it is installed, and it is taken out again before they are
// destroyed.
class ShareSdk : public testing::Test {
protected:
    ShareSdk() { InstallChannel(channel_); }
    ~ShareSdk() override { InstallChannel(nullptr); }

    static VQObj::CVQShareSDK& Sdk() { return CVQPublic::GetShareSDK(); }
    // Paying and role reports need a selected server; after this, server 3 serves as that.
    static void ListAServer() {
        VQMSG::MSG_ACCOUNT_GET_SERVER_INFO_R servers;
        servers.list.Add({.id = 3, .name = "烟雨"});
        CVQPublic::GetLoginInfo().SetSvrInfo(servers);
    }

    test::OfflineGame game_;
    const std::shared_ptr<RecordingChannel> channel_ = std::make_shared<RecordingChannel>();
};

TEST_F(ShareSdk, OnlyTheChannelEditionSignsInAndOutThroughTheChannel) {
    Sdk().account_id = "account";
    // The one call that reaches the channel before the platform is set to kZv: it is the
    // FQLoginStatic at the head of the list below.
    Sdk().InitFQ();
    Sdk().CallPlaformLoginView();
    Sdk().LoginOut();
    EXPECT_EQ(Sdk().account_id, "account");

    Sdk().SetPlatId(EPLAT::kZv);
    Sdk().CallPlaformLoginView();
    Sdk().LoginOut();
    EXPECT_EQ(Sdk().account_id, "");
    EXPECT_THAT(channel_->calls, ElementsAre("FQLoginStatic", "ZVLogin", "ZVLogoutStatic"));
}

TEST_F(ShareSdk, PayingAndReportingTheRoleNeedASelectedServer) {
    Sdk().account_id = "account";
    Sdk().account_nick = "nick";
    Sdk().pay_amount = 6.5f;
    CVQPublic::GetPlayerInfo() = {.id = 7, .name = "燕归舟", .level = 12};
    // Account, amount and role are all filled in, so the missing server alone makes the difference
    // to the same calls further down.
    EXPECT_FALSE(Sdk().CallPlatformPayView());
    Sdk().SdkSubmitExtendData();
    EXPECT_THAT(channel_->calls, IsEmpty());

    ListAServer();
    EXPECT_TRUE(Sdk().CallPlatformPayView());
    Sdk().SdkSubmitExtendData();
    EXPECT_THAT(channel_->calls,
                ElementsAre("ZVPay account nick 6.5 3", "ZVSdkSubmitExtendDataStatic 7 燕归舟 12 3 烟雨"));
}

TEST_F(ShareSdk, TheDeviceModelIsAskedForUntilItIsKnown) {
    // An empty answer is not kept, so the model is asked for again. The third call uses the stored
    // text, which leaves two channel calls for three questions.
    EXPECT_EQ(getDriverModel(), "");
    channel_->answer = "phone";
    EXPECT_EQ(getDriverModel(), "phone");
    EXPECT_EQ(getDriverModel(), "phone");
    EXPECT_EQ(channel_->calls.size(), 2u);
}

TEST_F(ShareSdk, TheSandboxKeepsItsSessionAcrossRunsAndApprovesEachPaymentUnderANewOrder) {
    InstallChannel(std::make_shared<SandboxChannel>());
    std::set<std::string> sessions;
    std::set<std::string> orders;
    for (int run = 0; run < 2; ++run) {
        // Each run is a fresh start, so the server has to be listed again before paying.
        game_.Start();
        ListAServer();
        ZVSDKLogin();
        Sdk().CallPlatformPayView();
        // The sandbox's answers are read after a frame has passed.
        game_.Frame();
        sessions.insert(Sdk().session_id);
        orders.insert(Sdk().pay_order_id);
    }
    // A set that holds one session after two runs means both were the same, while two orders mean
    // each payment got its own.
    EXPECT_THAT(sessions, ElementsAre(Not(IsEmpty())));
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(ShareSdk, APublishingLoginKeepsItsTokensAndLogsNoneOfThem) {
    // StrictMock fails on a call nobody expects, so the notice from platform 1 must not lead to a
    // second query.
    testing::StrictMock<MockPlatform> platform;
    std::string log;
    // The sink refers to the local log, so it has to be removed before the test ends.
    VQLib::SetLogSink([&](VQLib::LogLevel, std::string_view line) { log += line; });
    EXPECT_CALL(platform, JZQueryFQMyInfo());
    // The pay token comes first on purpose of the check: tokens must be told apart by their
    // number, 2 for pay and 1 for access, not by position.
    g_platform_observer.OnLoginNotify(
        {.platform = 2, .open_id = "id-secret", .tokens = {{2, "pay-secret"}, {1, "access-secret"}}});
    g_platform_observer.OnLoginNotify({.platform = 1, .open_id = "another platform"});
    g_platform_observer.OnRelationNotify({.nick_names = {"first", "second"}});
    VQLib::SetLogSink({});

    EXPECT_EQ(Sdk().publishing.open_id, "id-secret");
    EXPECT_EQ(Sdk().publishing.access_token, "access-secret");
    EXPECT_EQ(Sdk().publishing.pay_token, "pay-secret");
    EXPECT_EQ(Sdk().account_nick, "first");
    EXPECT_THAT(log, Not(HasSubstr("secret")));

    // Four notices and three logins: one of these flags must not open the login again.
    EXPECT_CALL(platform, JZLogin(2)).Times(3);
    for (const int flag : {1000, 1002, -2, 1001}) g_platform_observer.OnLoginNotify({.flag = flag, .platform = 2});

    EXPECT_CALL(platform, JZLogout());
    fqSDKLoginOut();
    EXPECT_EQ(Sdk().publishing.access_token, "");
}

}  // namespace
