/*
 * Checks what the login record keeps over a restart, which server it selects and how it cleans a
 * role name. Each test starts the game without logging in, and the first one quits and starts
 * again to read back what was stored.
 */
#include "state/info_login.h"

#include "lib/files.h"
#include "support/game_test.h"

namespace VQObj {
namespace {

class LoginInfo : public test::GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(LoginInfo, TheAccountAndServersOutliveARunAndThePasswordIsNeverStored) {
    GetLoginInfo().SetELogin(CInfoLogin::kOwnAccount);
    GetLoginInfo().SetMail(std::string(300, 'a'), "message digest", "");
    // Choosing 9 twice must not push it into second place as well: 9 ends up first and 4 second.
    for (const int id : {4, 9, 9}) GetLoginInfo().SetLoginServerId0(id);
    // The files are searched after quitting, so that anything written on the way out is included.
    Quit();

    for (const auto& entry : std::filesystem::recursive_directory_iterator(Home())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(VQLib::ReadFile(entry).value_or("").find("message digest"), std::string::npos) << entry;
    }

    Start();
    const CInfoLogin& info = GetLoginInfo();
    EXPECT_EQ(info.GetMail(), std::string(259, 'a'));
    EXPECT_EQ(info.GetAccNickName(), info.GetMail());
    EXPECT_EQ(info.GetPasswd(), "f96f29e1242dd8c5deea1f2da236645d");
    EXPECT_EQ(info.GetELogin(), CInfoLogin::kOwnAccount);
    EXPECT_EQ(info.GetLoginServerId0(), 9);
    EXPECT_EQ(info.GetLoginServerId1(), 4);

    // An empty password stays empty, and a given nickname replaces the fallback to the mail name.
    GetLoginInfo().SetMail("guest", "", "nick");
    EXPECT_EQ(info.GetPasswd(), "");
    EXPECT_EQ(info.GetAccNickName(), "nick");
}

TEST_F(LoginInfo, SelectsTheChosenServerOrElseTheLast) {
    CInfoLogin& info = GetLoginInfo();
    EXPECT_EQ(info.GetSvrSelEx(), nullptr);
    EXPECT_EQ(info.GetSvrSel(), "");

    VQMSG::MSG_ACCOUNT_GET_SERVER_INFO_R answer;
    answer.list.Add({.id = 5, .name = "烟雨"});
    answer.list.Add({.id = 2, .name = "长风"});
    info.SetSvrInfo(answer);
    // No server has the id 77, so the last of the list is selected.
    info.SetLoginServerId0(77);
    EXPECT_EQ(info.GetSvrSel(), "长风");
    info.SetLoginServerId0(5);
    EXPECT_EQ(info.GetSvrSel(), "烟雨");
    // The argument is a position: a server with id 2 exists, but position 2 lies past the two
    // entries.
    EXPECT_EQ(info.GetSvrInfo(2), nullptr);
}

TEST_F(LoginInfo, CleansARoleName) {
    CInfoLogin& info = GetLoginInfo();
    // With one unit for an ASCII and two for a Chinese character, the cuts fit a limit of 16: 1 +
    // 7 * 2 = 15 and 8 + 4 * 2 = 16. The dots use up room although they are dropped, so cutting
    // comes before cleaning.
    const std::pair<std::string_view, std::string_view> cleaned[] = {
        {"A b_c-1`", "Abc1`"},
        {"東方聖", "東方聖"},  // whose second bytes look like punctuation
        {"a一二三四五六七八九", "a一二三四五六七"},
        {"........一二三四五", "一二三四"},
    };
    for (const auto& [typed, name] : cleaned) {
        EXPECT_TRUE(info.SetNick(typed));
        EXPECT_EQ(info.GetNick(), name);
    }
    for (const std::string_view refused : {"", R"( !"#$%&'()*+,-./)", R"(:;<=>?@[\]^_{|}~)", "\xFF\xFE", "🗡"}) {
        EXPECT_FALSE(info.SetNick(refused)) << refused;
        // A refusal leaves the name from the last cleaned row in place.
        EXPECT_EQ(info.GetNick(), "一二三四");
    }

    EXPECT_TRUE(info.ContainSenstivity("我是管理员呀"));
    EXPECT_FALSE(info.ContainSenstivity("管理"));
}

}  // namespace
}  // namespace VQObj
