/*
 * Drives the account dialogs by touch: registering, logging in and changing a password, with the
 * hints and refusals of each. The fixture opens the dialogs and fills fields with consecutive
 * tags; the cases then read the screen, the sent messages, the connections and the stored login.
 * The first case is one long journey whose steps depend on the account and password that earlier
 * steps left behind, so their order matters.
 */
#include "lib/files.h"
#include "login/prologue_fixture.h"
#include "state/info_login.h"

namespace {

using namespace VQMSG;
using testing::ElementsAre;

constexpr int kBack = 100;
constexpr int kOk = 101;

class OwnAccount : public test::PrologueFixture {
protected:
    // No screen leads to the dialogs.
    void OpenDialog() {
        GoToLoginScreen();
        EnterLoginAccount();
    }

    // Types into the fields from `first_tag` on, and taps OK.
    void Submit(int first_tag, std::initializer_list<std::string_view> texts) {
        // Starting at 201 with three texts fills 201, 202 and 203 and leaves field 200 as it was.
        for (const std::string_view text : texts) Type({first_tag++}, text);
        Tap({kOk});
    }
    // Tags 300 and 301 are input fields in this dialog, but hints in the other two.
    void LogIn(std::string_view account, std::string_view password) { Submit(300, {account, password}); }

    // The tags, from 300 on, of the hints that show.
    std::vector<int> ShownHints() {
        std::vector<int> tags;
        // The walk ends at the first tag without a node, so the hints must be numbered without a
        // gap.
        for (int tag = 300; const engine::Node* hint = ScreenRoot()->childByTag(tag); ++tag) {
            if (hint->isVisible()) tags.push_back(tag);
        }
        return tags;
    }
};

TEST_F(OwnAccount, IsRegisteredRefusedAWrongPasswordChangedAndLoggedIn) {
    OpenDialog();
    Tap("注册账号");
    Submit(200, {"yan@a.b", "first1", "first1"});
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);

    OpenDialog();
    Tap("注册账号");
    // The account exists by now, so the server refuses it even with a new password.
    Submit(200, {"yan@a.b", "other1", "other1"});
    EXPECT_TRUE(Shows(Text::kRegisterRefused));
    Tap({kBack});

    LogIn("yan@a.b", "other1");
    EXPECT_TRUE(Shows(Text::kLoginRefused));
    TapOk();
    EXPECT_EQ(TextOf({301}), "");

    Tap("修改密码");
    EXPECT_EQ(TextOf({200}), "yan@a.b");
    // Starts at 201 because the account was carried over from the login dialog.
    Submit(201, {"other1", "second2", "second2"});
    EXPECT_TRUE(Shows(Text::kPasswordChangeRefused));
    TapOk();
    EXPECT_EQ(TextOf({202}), "");
    Submit(201, {"first1", "second2", "second2"});
    EXPECT_TRUE(Shows(Text::kPasswordChanged));
    TapOk();

    // The old password must fail after the change; the tap closes the refusal so that the next
    // attempt can be typed.
    LogIn("yan@a.b", "first1");
    TapOk();
    LogIn("yan@a.b", "second2");
    PlayBattle();
    ReadEpilogue();
    Tap("踏入江湖");
    WaitUntil([this] { return Screen() == ES_MAIN; });
    EXPECT_EQ(Sent<MSG_CREATE_ROLE>().at(0).login_type, EPLAT::kOwnAccount);
    const std::string name(GetUserInfo().name.View());

    Quit();
    // Runs after Quit, so that whatever is saved on the way out is searched too. The plain
    // password must not turn up; the stored login holds its MD5 instead.
    for (const auto& file : std::filesystem::directory_iterator(Home())) {
        EXPECT_THAT(VQLib::ReadFile(file).value_or(""), testing::Not(testing::HasSubstr("second2"))) << file;
    }
    Start();
    EXPECT_EQ(GetLoginInfo().GetELogin(), VQObj::CInfoLogin::kOwnAccount);
    EXPECT_EQ(GetLoginInfo().GetPasswd(), MD5("second2"));

    OpenDialog();
    LogIn("yan@a.b", "second2");
    WaitUntil([this] { return Screen() == ES_MAIN; });
    EXPECT_EQ(GetUserInfo().name.View(), name);
}

TEST_F(OwnAccount, RegistrationNamesTheFirstFaultAndSendsNothing) {
    OpenDialog();
    Tap("注册账号");
    ForgetSent();
    const std::string too_long(21, 'a');
    // The order of the checks shows in the rows: "a b" is also too short, yet its characters are
    // named first, while "a_" has a bad character, yet its length is named first. Lengths of 5 and
    // 21 lie just outside the limits of 6 and 20.
    const std::tuple<std::string, std::string, int, Text> cases[] = {
        {"a b", "", 300, Text::kAccountBadCharacter},      {"燕归舟", "", 300, Text::kAccountBadCharacter},
        {"abcde", "", 300, Text::kAccountBadLength},       {too_long, "", 300, Text::kAccountBadLength},
        {"Ab@c.d9", "a_", 301, Text::kPasswordBadLength},  {"Ab@c.d9", "abc_def", 301, Text::kPasswordBadCharacter},
        {"Ab@c.d9", "abcdeF", 302, Text::kPasswordsDiffer}};
    for (const auto& [account, password, hint, text] : cases) {
        // The repeated password is the same in each row, so only "abcdeF" gets as far as the
        // comparison and fails it by one capital.
        Submit(200, {account, password, "abcdef"});
        EXPECT_THAT(ShownHints(), ElementsAre(hint));
        EXPECT_EQ(TextOf({hint}), GetLString(text, 6, 20));
    }
    EXPECT_THAT(SentFrames(), testing::IsEmpty());
}

TEST_F(OwnAccount, ThePasswordChangePointsAtTheFirstEmptyField) {
    OpenDialog();
    Tap("修改密码");
    Submit(200, {""});
    // Each pass fills the field the hint points at, which moves the hint on by one. After the last
    // pass the new password is "2" and its repetition "3", so hint 303 stays.
    for (int field = 0; field < 4; ++field) {
        EXPECT_THAT(ShownHints(), ElementsAre(300 + field));
        Submit(200 + field, {std::to_string(field)});
    }
    EXPECT_THAT(ShownHints(), ElementsAre(303));
}

TEST_F(OwnAccount, AnUnansweredRequestEndsAfterTwentySecondsOrWithItsDialog) {
    Silence(MsgId::kAccountLogin);
    Silence(MsgId::kAccountModifyPasswd);
    OpenDialog();
    LogIn("account", "");
    // An empty password is stopped before a connection is opened.
    EXPECT_EQ(GetTCPGame(), nullptr);
    LogIn("account", "password");
    EXPECT_NE(GetTCPGame(), nullptr);
    SkipTime(21);
    EXPECT_EQ(GetTCPGame(), nullptr);

    Tap("修改密码");
    Submit(201, {"old", "new", "new"});
    EXPECT_NE(GetTCPLogin(), nullptr);
    // Closing the dialog also ends its request. A password change runs over the login connection,
    // whereas logging in uses the game connection.
    PressBack();
    EXPECT_EQ(GetTCPLogin(), nullptr);
    PressBack();
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
}

PICTURE_TEST(OwnAccount, AccountDialogs) {
    OpenDialog();
    Type({300}, "yan@jiang.hu");
    Type({301}, "secret");
    Picture("account-login");
    Tap("注册账号");
    Submit(200, {"燕归舟"});
    Picture("account-register");
    Tap({kBack});
    Tap("修改密码");
    // The fourth field stays empty, so the picture includes its hint.
    Submit(200, {"yan@jiang.hu", "secret", "secret2"});
    Picture("account-change-password");
}

}  // namespace
