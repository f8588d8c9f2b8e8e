/*
 * Checks the server's mail and friend rules through scripted clients. Play logs a role in, Ask
 * sends a request and returns the reply, and Last reads the newest message of a type, so what is
 * pushed to the other player can be checked too. After Restart a new Play shows what the server
 * has kept.
 */
#include "net/messages.h"
#include "server_fixture.h"

namespace {

using namespace VQMSG;
using server::Player;
using test::ScriptedClient;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MailRules = test::ServerTest;
using FriendRules = test::ServerTest;

// Copies each name into a string of its own, so the result may outlive the message.
std::vector<std::string> NamesIn(const auto& message) {
    std::vector<std::string> names;
    for (const _FRIEND& player : message.list) names.emplace_back(player.name.View());
    return names;
}

TEST_F(MailRules, GiveAttachmentsOnceAndOnlyToTheirOwner) {
    ScriptedClient& client = Play();
    const int welcome = client.Last<MSG_S2C_MAIL_LIST>().list[0].id;
    const auto takes = [&](int id) {
        return client.Ask<MSG_S2C_REP_GET_ATTACHMENT>(MSG_C2S_GET_ATTACHMENT{.mail_id = id}).result == kSuccess;
    };
    EXPECT_TRUE(takes(welcome));
    // Read after the first claim, so that the refused ones below can be seen to add nothing.
    const int gold = RoleOf(client).info.gold;

    // Reading must not make a taken mail good again.
    client.Send(MSG_C2S_READ_MAIL{.mail_id = welcome});
    EXPECT_FALSE(takes(welcome));
    EXPECT_FALSE(takes(welcome + 1000));
    Edit(client, [](Player& player) { player.SendMail("掌柜", "空函", "", std::array{987654}); });
    EXPECT_FALSE(takes(client.Last<MSG_S2C_NEW_MAIL>().mail.id));
    EXPECT_EQ(RoleOf(client).info.gold, gold);
}

TEST_F(MailRules, KeepAMailUntilTheEndOfItsSeventhDay) {
    constexpr std::time_t kDay = 24 * 3600;
    Play();
    Restart();
    // An hour more than seven full days has passed and the mail is still listed: the limit is the
    // end of a day, not the hour of sending. One more day crosses it.
    LetPass(7 * kDay + 3600);
    EXPECT_EQ(Play().Last<MSG_S2C_MAIL_LIST>().list.size(), 1);
    Restart();
    LetPass(kDay);
    EXPECT_EQ(Play().Last<MSG_S2C_MAIL_LIST>().list.size(), 0);
}

TEST_F(FriendRules, FindOthersByAPartOfTheirNames) {
    for (const char* name : {"青衫客甲", "青衫", "Swallow"}) Play(name);
    ScriptedClient& client = Play("青衫客");
    const auto found = [&](std::string_view text) {
        return NamesIn(client.Ask<MSG_FIND_FRIEND_R>(MSG_FIND_FRIEND{.name = text}));
    };
    // The searcher's own name matches as well, but is left out.
    EXPECT_THAT(found("青衫"), ElementsAre("青衫", "青衫客甲"));
    EXPECT_THAT(found("sWALL"), ElementsAre("Swallow"));
    // Wildcards, quotes and a byte that is not valid UTF-8 count as plain text, and an empty
    // search finds nobody rather than everybody.
    for (const char* text : {"", "%", "' OR 1 --", "\xff"}) EXPECT_THAT(found(text), IsEmpty()) << text;
}

TEST_F(FriendRules, NeedBothSidesAndLastOverARestart) {
    ScriptedClient& first = Play("甲");
    ScriptedClient& second = Play("乙");
    EXPECT_NE(first.Ask<MSG_ADD_FRIEND_R>(MSG_ACCEPT_FRIEND{.id = second.role_id}).result, kSuccess);
    EXPECT_NE(first.Ask<MSG_DEL_FRIEND_R>(MSG_DEL_FRIEND{.id = second.role_id}).result, kSuccess);
    for (const int id : {first.role_id, 0, 7}) {
        EXPECT_NE(first.Ask<MSG_ADD_FRIEND_R>(MSG_ADD_FRIEND{.id = id}).result, kSuccess);
    }

    for (int attempt = 0; attempt < 2; ++attempt) first.Send(MSG_ADD_FRIEND{.id = second.role_id});
    EXPECT_THAT(second.All<MSG_ADD_FRIENDINFO_R>(), SizeIs(1));
    // A challenge to someone who is not yet a friend draws no answer, not even a refusal.
    first.Send(MSG_FIGHT_FRIEND{.id = second.role_id});
    EXPECT_THAT(first.Ids(), IsEmpty());

    // Applying in return accepts.
    EXPECT_EQ(second.Ask<MSG_ADD_FRIEND_R>(MSG_ADD_FRIEND{.id = first.role_id}).result, kSuccess);
    EXPECT_EQ(first.Last<MSG_ADD_FRIEND_R>().player.name.View(), "乙");
    Edit(first, [](Player& player) { player.Grant({.exp = 1000}); });
    EXPECT_EQ(second.Last<MSG_UPDATE_FRIEND_R>().level, RoleOf(first).info.level);

    Restart();
    ScriptedClient& again = Play("乙");
    EXPECT_THAT(NamesIn(again.Last<MSG_FRIEND_INFO_R>()), ElementsAre("甲"));
    EXPECT_THAT(NamesIn(again.Last<MSG_FRIENDINFO_INFO_R>()), IsEmpty());
    again.Send(MSG_DEL_FRIEND{.id = again.Last<MSG_FRIEND_INFO_R>().list[0].id});
    // The other side logs in only after the deletion, which must have reached the stored list too.
    EXPECT_THAT(NamesIn(Play("甲").Last<MSG_FRIEND_INFO_R>()), IsEmpty());
}

}  // namespace
