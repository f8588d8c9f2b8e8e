// From the first connection to the game: accounts, roles, sessions, and clients that do not keep to the protocol.
#include <arpa/inet.h>

#include "lib/md5.h"
#include "loopback_address.h"
#include "net/messages.h"
#include "server/accounts.h"
#include "server/world.h"
#include "server_fixture.h"

namespace test {
namespace {

using namespace VQMSG;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::ThrowsMessage;
using VQLib::Md5Of;

class LoginTest : public ServerTest {
protected:
    int Register(EPLAT type, std::string_view account, std::string_view digest) {
        // Opens a new connection for each call, so nothing that an earlier connection has proved,
        // such as a channel session, carries over.
        return ConnectToLogin()
            .Ask<MSG_ACCOUNT_REGISTER_R>(
                MSG_ACCOUNT_REGISTER{.login_type = type, .account = account, .password = digest})
            .result;
    }

    // Leaves the replies unread, so that the caller can judge how the login went.
    ScriptedClient& LogIn(EPLAT type, std::string_view account, std::string_view digest = "") {
        ScriptedClient& client = ConnectToGame();
        client.Send(MSG_ACCOUNT_LOGIN{.login_type = type, .account = account, .password = digest});
        return client;
    }

    bool LetsIn(std::string_view account, std::string_view password) {
        ScriptedClient& client = LogIn(EPLAT::kOwnAccount, account, Md5Of(password));
        // An account without a role is let in with this one message. Any other answer has to be a
        // login reply that refuses, so the helper doesn't suit accounts that already have a role.
        if (client.Ids() == std::vector{MsgId::kEnterRoleR}) return true;
        EXPECT_NE(client.Last<MSG_ACCOUNT_LOGIN_R>().result, kSuccess);
        return false;
    }
};

TEST_F(LoginTest, TheLoginServerGivesNoticesAndTheWayToTheGameServer) {
    ScriptedClient& client = ConnectToLogin();
    client.Send(MSG_NOTICE_SELECT{});
    // `at` throws when nothing has arrived, where an index would read past the end.
    EXPECT_EQ(client.Ids().at(0), MsgId::kNoticeSelectR);
    EXPECT_THAT(client.Last<MSG_NOTICE_ADD_R>().content.View(), Not(IsEmpty()));

    const auto servers = client.Ask<MSG_ACCOUNT_GET_SERVER_INFO_R>(MSG_ACCOUNT_GET_SERVER_INFO{});
    ASSERT_EQ(servers.list.size(), 1u);
    // inet_addr gives the address in network byte order, and the message carries it in the same
    // form.
    EXPECT_EQ(servers.list[0].address, inet_addr(OwnLoopbackAddress().c_str()));
    EXPECT_EQ(servers.list[0].port, Servers().GamePort());
}

TEST_F(LoginTest, AChannelSessionLeadsToANewRoleInTheGame) {
    ScriptedClient& login = ConnectToLogin();
    const auto channel =
        login.Ask<MSG_L2C_RQ_SEND_SID_R>(MSG_C2L_RQ_SEND_SID{.platform = EPLAT::kZv, .session_id = "abc"});
    // For a channel account the digest is made from the account name that the server has just
    // given out, since the player has no password here.
    const std::string digest = Md5Of(channel.account);
    const MSG_ACCOUNT_REGISTER registration{.login_type = EPLAT::kZv, .account = channel.account, .password = digest};
    EXPECT_EQ(login.Ask<MSG_ACCOUNT_REGISTER_R>(registration).result, kSuccess);
    EXPECT_EQ(login.Ask<MSG_ACCOUNT_REGISTER_R>(registration).result, kSuccess) << "it registers at every login";
    // The account and digest are right, but this connection never presented the channel's session.
    EXPECT_NE(Register(EPLAT::kZv, channel.account, digest), kSuccess) << "without the session";

    ScriptedClient& game = LogIn(EPLAT::kZv, channel.account, digest);
    ASSERT_THAT(game.Ids(), ElementsAre(MsgId::kEnterRoleR));
    const Name name = game.Ask<MSG_GET_ROLE_NAME_R>(MSG_GET_ROLE_NAME{.woman = 1}).name;
    EXPECT_EQ(game.Ask<MSG_IS_NICK_EXIST_R>(MSG_IS_NICK_EXIST{.name = name}).result, kSuccess);
    // A job that doesn't exist is refused without using up the name, which the next request needs.
    EXPECT_NE(game.Ask<MSG_CREATE_ROLE_R>(MSG_CREATE_ROLE{.job = 9, .name = name}).result, kSuccess);
    // Sent without waiting for one reply, because entering the game brings a whole sequence: it
    // starts with the user info and ends with the main screen.
    game.Send(MSG_CREATE_ROLE{.job = 3, .woman = 1, .name = name});

    EXPECT_EQ(game.Ids().front(), MsgId::kUserInfoR);
    EXPECT_EQ(game.Ids().back(), MsgId::kEnterMainR);
    const _DBINFO info = game.Last<MSG_USERINFO_R>().info;
    EXPECT_EQ(info.name.View(), name.View());
    EXPECT_EQ(info.woman, 1);
    EXPECT_EQ(info.task_id, 0);
    EXPECT_EQ(info.stamina, 100);
    EXPECT_THAT(info.team, Each(0)) << "filling the team is the guide's first step";
    EXPECT_GE(game.Last<MSG_CARD_ADD_R>().list.size(), 2u);
    EXPECT_FALSE(game.Last<MSG_BOOK_ADD_R>().list.empty());
}

TEST_F(LoginTest, AnOwnAccountRegistersOnceAndChangesItsPassword) {
    EXPECT_FALSE(LetsIn("wanderer", "secret1"));
    EXPECT_EQ(Register(EPLAT::kOwnAccount, "wanderer", Md5Of("secret1")), kSuccess);
    // In turn: a name already taken, one of five letters, one with a space, one with quotes and
    // other signs, and one of 21 characters.
    for (const char* account : {"wanderer", "short", "two words", "x'; DROP TABLE a", "twenty.one.characters"}) {
        EXPECT_NE(Register(EPLAT::kOwnAccount, account, Md5Of("other")), kSuccess) << account;
    }
    // The server expects a digest and refuses a password sent as plain text.
    EXPECT_NE(Register(EPLAT::kOwnAccount, "nodigest", "secret1"), kSuccess);
    EXPECT_TRUE(LetsIn("wanderer", "secret1"));
    EXPECT_FALSE(LetsIn("wanderer", "other"));

    const auto change = [this](std::string_view old_password) {
        const MSG_ACCOUNT_MODIFY_PASSWD request{
            .account = "wanderer", .old_password = Md5Of(old_password), .new_password = Md5Of("secret2")};
        return ConnectToLogin().Ask<MSG_ACCOUNT_MODIFY_PASSWD_R>(request).result;
    };
    // A wrong old password must change nothing, which the next line shows by still succeeding with
    // the right one.
    EXPECT_NE(change("other"), kSuccess);
    EXPECT_EQ(change("secret1"), kSuccess);
    // The change has to be on disk, not only in memory.
    Restart();
    EXPECT_FALSE(LetsIn("wanderer", "secret1"));
    EXPECT_TRUE(LetsIn("wanderer", "secret2"));

    const std::string saved = VQLib::ReadFile(home_ / "server.sqlite").value();
    EXPECT_THAT(saved, HasSubstr("$argon2"));
    // The client logs in with the digest, so a stored digest would be as good as the password.
    // Only its Argon2 hash may be in the file.
    EXPECT_THAT(saved, Not(HasSubstr(Md5Of("secret2"))));
}

TEST_F(LoginTest, GuessingPasswordsEndsTheConnection) {
    ScriptedClient& client = ConnectToGame();
    // Runs once more than the limit and checks before each attempt that the connection still
    // stands, so it must close on exactly the attempt after the last allowed one.
    for (int attempt = 0; attempt <= server::PasswordAttempts::kLimit; ++attempt) {
        ASSERT_FALSE(client.IsDropped());
        client.Send(MSG_ACCOUNT_LOGIN{.account = "wanderer", .password = Md5Of(std::to_string(attempt))});
    }
    EXPECT_TRUE(client.IsDropped());
}

TEST_F(LoginTest, ARoleNeedsAFreeAndDecentName) {
    Play("Swordsman");
    ScriptedClient& client = LogIn(EPLAT::kDevice, "some device");
    // Among these are the taken name in other letter case, bytes that aren't UTF-8, nine Chinese
    // characters where eight are accepted below, and seventeen letters.
    for (const char* name :
         {"", "swordsMAN", "a b", "a%s", "tab\t", "\xff\xfe", "😀", "一二三四五六七八九", "seventeenletters1"}) {
        EXPECT_NE(client.Ask<MSG_IS_NICK_EXIST_R>(MSG_IS_NICK_EXIST{.name = name}).result, kSuccess) << name;
        // Creation has to check the name itself, since a client can skip the question before it.
        EXPECT_NE(client.Ask<MSG_CREATE_ROLE_R>(MSG_CREATE_ROLE{.job = 3, .name = name}).result, kSuccess) << name;
    }
    client.Ask<MSG_ENTER_MAIN_R>(MSG_CREATE_ROLE{.job = 3, .name = "一二三四五六七八"});
}

TEST_F(LoginTest, ASecondLoginClosesTheFirstSession) {
    ScriptedClient& first = Play();
    // Both calls use the same default name, so the second login is for the role that is already
    // playing.
    ScriptedClient& second = Play();
    EXPECT_EQ(first.Last<MSG_GAME_DISCONNECT_R>().reason, MSG_GAME_DISCONNECT_R::kLoggedInElsewhere);
    EXPECT_TRUE(first.IsDropped());
    EXPECT_EQ(second.Ask<MSG_SET_TASK_ID_R>(MSG_SET_TASK_ID{.task_id = 10}).task_id, 10);
}

TEST_F(LoginTest, NoGameRequestIsServedBeforeARoleHasEntered) {
    // Three stages before the game: connected to the login server, connected to the game server
    // without a login, and logged in without a role.
    for (ScriptedClient* client : {&ConnectToLogin(), &ConnectToGame(), &LogIn(EPLAT::kDevice, "no role yet")}) {
        client->Send(MSG_CDKEY_EXCHANGE{.code = "INKBLADE"});
        EXPECT_THAT(client->Ids(), IsEmpty());
    }
    ScriptedClient& stranger = ConnectToGame();
    // Without a login there is no account that the role could belong to, so this is ignored as
    // well.
    stranger.Send(MSG_CREATE_ROLE{.job = 3, .name = "Nobody"});
    EXPECT_THAT(stranger.Ids(), IsEmpty());
}

TEST_F(LoginTest, SplitAndJoinedRequestsAreServedInOrder) {
    ScriptedClient& client = Play();
    // Each call to Encode takes the next number in the client's sequence, so the two requests have
    // to be encoded in the order in which they are sent.
    std::vector<std::byte> bytes = client.Encode(MSG_SET_TASK_ID{.task_id = 10});
    std::ranges::copy(client.Encode(MSG_SET_TASK_ID{.task_id = 20}), std::back_inserter(bytes));
    // Seven bytes end inside the first header. The second piece then holds the rest of that
    // request and the whole of the next.
    client.SendBytes(std::span(bytes).first(7));
    client.SendBytes(std::span(bytes).subspan(7));
    EXPECT_EQ(client.All<MSG_SET_TASK_ID_R>().size(), 2u);
    EXPECT_EQ(RoleOf(client).info.task_id, 20);
}

TEST_F(LoginTest, AMalformedFrameDropsItsSenderAndHarmsNothingElse) {
    using Bytes = std::vector<std::byte>;
    const MSG_SET_TASK_ID request{.task_id = 99};
    // Spoils one byte of a request that is otherwise correct, so that each fault is tested alone.
    const auto with_byte = [&](ScriptedClient& client, size_t offset, int value) {
        Bytes bytes = client.Encode(request);
        bytes[offset] = static_cast<std::byte>(value);
        return bytes;
    };
    const std::map<std::string, std::function<Bytes(ScriptedClient&)>> faults = {
        {"length below a header", [&](auto& client) { return with_byte(client, offsetof(_PXNET, length), 14); }},
        {"length above the limit", [&](auto& client) { return with_byte(client, offsetof(_PXNET, length) + 1, 0x30); }},
        {"not encoded", [&](auto& client) { return with_byte(client, offsetof(_PXNET, encoded), 0); }},
        {"wrong check word", [&](auto& client) { return with_byte(client, offsetof(_PXNET, check), 0); }},
        {"short body",
         [&](auto& client) {
             // The frame is encoded around the shortened body, so it is the message that is
             // incomplete and not its transport.
             return client.Encode({request.header.frame, Frame(request).Body().first(7)});
         }},
        {"out of sequence",
         [&](auto& client) {
             // The first encoding is thrown away, which leaves a gap in the sequence before the
             // one that is sent.
             client.Encode(request);
             return client.Encode(request);
         }},
    };

    // This role has a name of its own, so the repeated Play below doesn't push it out. It must
    // still be served after all the faults.
    ScriptedClient& bystander = Play("旁观者");
    for (const auto& [fault, make] : faults) {
        ScriptedClient& client = Play();
        client.SendBytes(make(client));
        EXPECT_TRUE(client.IsDropped()) << fault;
        // The request asked for task 99, so a task still at 0 shows that no spoiled frame was
        // carried out.
        EXPECT_EQ(RoleOf(client).info.task_id, 0) << fault;
    }
    EXPECT_EQ(bystander.Ask<MSG_SET_TASK_ID_R>(request).result, kSuccess);
}

TEST_F(LoginTest, NoRequestHarmsTheServerWhateverItsBodyHolds) {
    ScriptedClient& client = Play();
    // The fixed seed makes a failure come back at the next run.
    VQLib::Random48 random(7);
    // Small numbers often match real kinds and slots, the extremes of int provoke overflow, and
    // the role's own id points at something that exists.
    const int awkward[] = {0, 1, 2, 3, 4, 10, -1, INT_MAX, INT_MIN, client.role_id};
    std::vector<MsgId> ids;
    // The ids come from the running server's rules, so a request added there is tested without a
    // change here.
    Servers().WithWorld([&](server::World& world) { ids = world.GetRules().RequestIds(); });
    for (int round = 0; round < 10; ++round) {
        for (const MsgId id : ids) {
            std::array<int, 128> body{};
            for (int& word : body) word = awkward[random.Below(std::size(awkward))];
            client.Send({{.id = id}, std::as_bytes(std::span(body))});
            ASSERT_FALSE(client.IsDropped()) << static_cast<int>(id);
        }
    }
    const _DBINFO info = RoleOf(client).info;
    // Whatever was bought or spent along the way, none of these may have gone below zero.
    EXPECT_GE(std::min({info.silver, info.gold, info.stamina}), 0);
}

TEST_F(LoginTest, AStartThatFailsSaysWhy) {
    const TempFolder elsewhere;
    // Tries to start a second server while the fixture's own is running. With unchanged options it
    // meets the first one's home folder.
    const auto expect_failure = [this](const auto& change, const char* reason) {
        server::Options options = DefaultOptions();
        change(options);
        EXPECT_THAT([&] { server::LocalServers second(options); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    expect_failure([](auto&) {}, "close any other Inkblade");
    // A home of its own gets past that check, and the port is then the next thing already taken.
    expect_failure([&](auto& options) { options.home = elsewhere.Path(); }, "port 6521");
    // The home is still the one in use, yet the missing table is reported, so the content is read
    // before the home is claimed.
    expect_failure([&](auto& options) { options.content = elsewhere.Path(); }, "level_user.csv");
    // The port is still taken as well, so the address has to be refused before the port is tried.
    expect_failure([&](auto& options) { options.home = elsewhere.Path(), options.address = "10.0.0.1"; }, "loopback");
}

}  // namespace
}  // namespace test
