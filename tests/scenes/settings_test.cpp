/*
 * Works the settings screen as a player does, by button texts and paths of node tags, and checks
 * what is shown, what is sent and what is kept. The fixture leaves each test logged in with the
 * screen open. Input that breaks a rule is answered on the spot and goes no further, so those
 * tests count sent messages, while answers from the server are fed in with Receive.
 */
#include "core/settings.h"

#include "core/game_app.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "state/back_card.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
using testing::IsEmpty;
using testing::SizeIs;

namespace tag {
constexpr int kMenu = 100;
constexpr int kAccountTab = 1001;
constexpr int kMusicIsOn = 1000;
// The same number as kAccountTab. A tag means something only along its path: the account tab is
// looked up from ScreenRoot(), this one from the default start.
constexpr int kMusicIsOff = 1001;
constexpr int kEffectsAreOn = 1002;
constexpr int kCode = 200;
constexpr int kFeedbackBox = 300;
constexpr int kMessagePanel = 600;
constexpr int kMessageBanner = 399;
constexpr int kMessageTitle = 400;
}  // namespace tag

class SettingsTest : public test::GameTest {
protected:
    void SetUp() override {
        Login();
        Tap("设置");
    }
    // Asks the audio engine what can be heard, so a switch that changed its label and nothing else
    // would fail the test.
    static bool MusicPlays() { return !engine::director().audio().audibleMusic().empty(); }
};

TEST_F(SettingsTest, SwitchesTakeEffectAtOnceAndOutlastTheRun) {
    EXPECT_TRUE(Shows("1.0.042"));
    EXPECT_TRUE(MusicPlays());
    // The tag names the state the button shows, so tapping kMusicIsOn turns the music off.
    // Afterwards the button to tap is kMusicIsOff.
    Tap({tag::kMenu, tag::kMusicIsOn});
    Tap({tag::kMenu, tag::kEffectsAreOn});
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(Shows("已开启"));

    // Counted once the effects are off. An equal count after the restart means the saved choice
    // already held for the login and the tap that follow.
    const size_t sounds = Sounds().size();
    RestartAndLogin();
    Tap("设置");
    EXPECT_THAT(Sounds(), SizeIs(sounds));
    Tap({tag::kMenu, tag::kMusicIsOff});
    EXPECT_TRUE(MusicPlays());
}

// A player must not take a made-up number for one that answers.
TEST_F(SettingsTest, TheLocalBuildSaysItHasNoHotlineAndAnOperatorsNumberIsShown) {
    EXPECT_TRUE(Shows("客服热线 本地版本未开通"));
    EXPECT_FALSE(Shows("致电"));
    // g_settings is global, so the old value is kept and put back at the end; otherwise later
    // tests would show this number. A failed EXPECT does not return early, so the last line still
    // runs.
    const std::string local = std::exchange(g_settings.support_number, "021-5555-0100");
    // Enters the screen again so that it is built with the new number.
    EnterSceneOther();
    EXPECT_TRUE(Shows("客服热线 021-5555-0100"));
    g_settings.support_number = local;
}

TEST_F(SettingsTest, LoggingOutForgetsThePlayerAndLoggingInBringsThemBack) {
    Tap({tag::kMenu, tag::kAccountTab}, ScreenRoot());
    EXPECT_FALSE(Shows("音乐"));
    Tap("退出登录");
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    // The client's own copies must be emptied, or the next player to log in would start with this
    // one's data.
    EXPECT_EQ(GetUserInfo().id, 0);
    EXPECT_THAT(GetBackCard().GetMapData(), IsEmpty());

    Login();
    EXPECT_TRUE(Shows(test::kRoleName));
    // After the second login the client's state has to agree with the server's again.
    ExpectMirrorMatchesServer();
}

TEST_F(SettingsTest, FeedbackOfUpTo256BytesIsSent) {
    Tap("留言");
    EXPECT_THROW(Tap("首页"), std::runtime_error);
    // The nearest refused lengths on either side of the accepted 1 to 256. TapOk closes the
    // message and leaves the feedback box open for the next round.
    for (size_t length : {0, 257}) {
        Type({tag::kFeedbackBox}, std::string(length, 'a'));
        Tap("发送");
        EXPECT_TRUE(Shows(Text::kFeedbackBadLength));
        TapOk();
    }
    EXPECT_THAT(Sent<MSG_FEEDBACK>(), IsEmpty());

    // One byte per letter makes exactly 256 bytes, and the text must arrive whole, without losing
    // its last byte.
    const std::string letter(256, 'b');
    Type({tag::kFeedbackBox}, letter);
    Tap("发送");
    const auto sent = Sent<MSG_FEEDBACK>();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].text.View(), letter);
    EXPECT_EQ(sent[0].name.View(), test::kRoleName);
    EXPECT_TRUE(Shows(Text::kFeedbackAccepted));
    EXPECT_FALSE(Shows(letter));

    Receive(MSG_FEEDBACK_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kFeedbackRefused));
}

TEST_F(SettingsTest, OnlyACodeOfEightLettersAndDigitsIsSent) {
    Tap("兑换");
    // The code, the answer, and the heading of the box that refuses it: none for a wrong length, the layout's own for a
    // wrong character.
    const std::tuple<std::string_view, std::string, std::optional<std::string_view>> cases[] = {
        {"ABCD123", GetLString(Text::kGiftCodeBadLength, 8), ""},
        {"ABCD-123", GetLString(Text::kGiftCodeBadCharacter), "提示"},
        {"江湖12", GetLString(Text::kGiftCodeBadCharacter), "提示"},
        {"abCD12345", GetLString(Text::kGiftCodeUnknown), std::nullopt},  // The box takes the first eight.
    };
    // The third code is 3 + 3 + 2 = 8 bytes in UTF-8, so it passes the length check and fails on
    // its characters. The fourth has nine characters and is cut to eight.
    for (const auto& [code, answer, heading] : cases) {
        Type({tag::kCode}, code, TopBox());
        Tap("兑换");
        EXPECT_TRUE(Shows(answer)) << code;
        // nullopt skips the heading checks, whereas an empty string demands an empty title and a
        // hidden banner.
        if (heading) {
            EXPECT_EQ(TextOf({tag::kMessagePanel, tag::kMessageTitle}, TopBox()), *heading) << code;
            EXPECT_EQ(IsShown({tag::kMessagePanel, tag::kMessageBanner}, TopBox()), !heading->empty()) << code;
        }
        // Closes the message, so that TopBox() is the code box again in the next round.
        TapCancel();
    }
    // One message for four codes: the first three were refused before sending. The letters keep
    // their case.
    const auto sent = Sent<MSG_CDKEY_EXCHANGE>();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].code.View(), "abCD1234");
}

TEST_F(SettingsTest, EachRefusalOfACodeHasItsText) {
    Receive(MSG_REP_CDKEY_EXCHANGE{});
    EXPECT_EQ(TopBox(), nullptr);
    // 1, 9 and INT_MIN share the general text, so a number without a text of its own, even a
    // negative one, must fall back to it.
    const std::pair<int, Text> cases[] = {{1, Text::kGiftCodeFailed},
                                          {3, Text::kGiftCodeUsed},
                                          {8, Text::kGiftCodeWrongServer},
                                          {9, Text::kGiftCodeFailed},
                                          {INT_MIN, Text::kGiftCodeFailed}};
    for (const auto& [result, text] : cases) {
        Receive(MSG_REP_CDKEY_EXCHANGE{.result = result});
        EXPECT_TRUE(Shows(text)) << result;
        TapCancel();
    }
}

PICTURE_TEST(SettingsTest, Settings) {
    Tap({tag::kMenu, tag::kEffectsAreOn});
    Picture("settings");
    Tap("兑换");
    Type({tag::kCode}, "INKBLADE", TopBox());
    Picture("settings-gift-code");
    // Seven letters, for the length message; the hyphenated code further down has eight characters
    // and gets the other one.
    Type({tag::kCode}, "INKBLAD", TopBox());
    Tap("兑换");
    Picture("settings-gift-code-length");
    TapCancel();
    Type({tag::kCode}, "INK-BLAD", TopBox());
    Tap("兑换");
    Picture("settings-gift-code-character");
    TapCancel();

    // Entering the screen anew puts away the code box, which is still open after the message was
    // cancelled.
    EnterSceneOther();
    Tap("留言");
    Type({tag::kFeedbackBox}, "渡口的棋局很有意思，盼能再添几局难的。");
    Picture("settings-feedback");

    EnterSceneOther();
    Tap({tag::kMenu, tag::kAccountTab}, ScreenRoot());
    Picture("settings-account");
}

}  // namespace
