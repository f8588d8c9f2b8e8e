// From an account without a role to the hub: the prologue's battle, the epilogue and the name box.
#include <fstream>

#include "login/prologue_fixture.h"
#include "state/info_login.h"

namespace {

using namespace VQMSG;
using namespace VQScene;

constexpr std::string_view kOk = "踏入江湖";
constexpr int kField = 300;
constexpr int kError = 400;
constexpr int kName = 401;
constexpr int kHand = 100001;

class Prologue : public test::PrologueFixture {
protected:
    void Begin() {
        GoToLoginScreen();
        Tap("进入江湖");
    }
    void GoToNameBox() {
        Begin();
        // Jumps over the battle, straight to the epilogue that ends in the name box.
        EnterLoginRoleCreate();
        ReadEpilogue();
    }
    void Propose(std::string_view name) {
        Type({kField}, name);
        // Forgets what was sent up to and including the typing, so that Sent afterwards holds only
        // what the OK button caused.
        ForgetSent();
        Tap(kOk);
    }
};

TEST_F(Prologue, LeadsANewPlayerToTheHubByTapsAlone) {
    Begin();
    ReadChat();
    // The hand must wait for the second chat to be read.
    EXPECT_EQ(Find({kHand}), nullptr);
    Await<CSceneGuideChat>();
    EXPECT_EQ(dynamic_cast<engine::ProgressTimer&>(*Find({300})).percentage(), 25);
    ReadChat();
    // Tap throws on a button that does not respond yet, which proves that the two have to be
    // tapped in order.
    EXPECT_THROW(Tap({100, 1001}), std::runtime_error);
    Tap({100, 1000});
    Wait(0.5f);
    Tap({100, 1001});
    ReadChat();
    EXPECT_EQ(Find({kHand}), nullptr);
    ReadEpilogue();
    EXPECT_EQ(std::ranges::count(Sounds(), "jinengatc.mp3"), 3) << "one for each of the storm's three effects";

    Tap({100, 1002});
    Tap("随机");
    // Looks at the last request, because the choice of the woman must have reached the one made by
    // the random button.
    EXPECT_EQ(Sent<MSG_GET_ROLE_NAME>().back().woman, 1);
    const std::string name = TextOf({kName});
    Tap(kOk);
    WaitUntil([this] { return Screen() == ES_MAIN; });
    EXPECT_EQ(Sent<MSG_CREATE_ROLE>().at(0).login_type, EPLAT::kZv);
    EXPECT_EQ(GetUserInfo().name.View(), name);
    EXPECT_EQ(GetUserInfo().woman, 1);
    EXPECT_EQ(GetUserInfo().job, 3);
}

TEST_F(Prologue, TheBattleEndsWithoutTheSheetOfItsLastEffect) {
    const std::filesystem::path sheets = Home() / "data/scene/images/skills";
    // The broken sheet is put into the player's own data folder before the battle starts. The
    // battle must run to its end without the effect's pictures.
    std::filesystem::create_directories(sheets);
    std::ofstream(sheets / "11000011.plist") << "broken";
    ExpectMissing("11000011");

    Begin();
    PlayBattle();
    WaitUntil([this] { return Screen() == ES_LOGIN_ROLE_CREATE; });
}

TEST_F(Prologue, AsksOnlyAboutNamesThatCouldBeHad) {
    GoToNameBox();
    Silence(MsgId::kIsNickExist);
    // The hidden error label already holds the text for a taken name; it is kept to recognise the
    // refusal below.
    const std::string taken = TextOf({kError});
    // A Chinese character counts as two and a letter as one, with 16 as the most allowed: nine
    // characters make 18, and seven with "abc" make 17. The eight characters and the sixteen
    // letters further down make exactly 16 and go through.
    for (const std::string_view name : {"一二三四五六七八九", "一二三四五六七abc", "", " !?"}) {
        Propose(name);
        EXPECT_TRUE(Shows(Text::kNameBadLength)) << name;
        EXPECT_TRUE(Sent<MSG_IS_NICK_EXIST>().empty()) << name;
    }
    for (const std::string_view name : {"一二三四五六七八", "abcdefghijklmnop"}) {
        Propose(name);
        EXPECT_EQ(Sent<MSG_IS_NICK_EXIST>().at(0).name.View(), name);
        EXPECT_FALSE(IsShown({kError}));
        // The button stays disabled while the question is open. The server is silent, so the test
        // hands in the refusal itself, which also brings the error label back.
        EXPECT_FALSE(IsEnabled({100, 1000}));
        Receive(MSG_IS_NICK_EXIST_R{.result = kRefused});
        EXPECT_TRUE(Shows(taken));
    }

    // A forbidden name is reported as soon as it is typed, before OK. Tapping OK with it reports
    // it again and sends no question to the server.
    Type({kField}, "管理员");
    EXPECT_TRUE(Shows(Text::kNameForbidden));
    EXPECT_EQ(TextOf({kField}), "管理员") << "the player can mend what they typed";
    TapOk();
    ForgetSent();
    Tap(kOk);
    EXPECT_TRUE(Shows(Text::kNameForbidden));
    EXPECT_TRUE(Sent<MSG_IS_NICK_EXIST>().empty());
}

TEST_F(Prologue, BearsTheServersRefusals) {
    GoToNameBox();
    ForgetSent();
    // A refused random name is followed by exactly one new request. The earlier ones were
    // forgotten above, so they do not count.
    Receive(MSG_GET_ROLE_NAME_R{.result = kRefused});
    EXPECT_EQ(Sent<MSG_GET_ROLE_NAME>().size(), 1);

    // Keeps the real server from creating the role before the refusal is handed in. The count of
    // one below shows that the game does not repeat the request by itself.
    Silence(MsgId::kCreateRole);
    Tap(kOk);
    Receive(MSG_CREATE_ROLE_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kRoleRefused));
    TapOk();
    EXPECT_EQ(Sent<MSG_CREATE_ROLE>().size(), 1);

    Silence(MsgId::kCreateRole, false);
    Propose("改名换姓");
    WaitUntil([this] { return Screen() == ES_MAIN; });
    EXPECT_EQ(GetUserInfo().name.View(), "改名换姓");
}

TEST_F(Prologue, GoesBackToItsStartAndFromThereToTheLoginScreen) {
    GoToNameBox();
    // Picks the woman and then leaves, to show that the choice is not kept when the name box is
    // opened afresh.
    Tap({100, 1002});
    PressBack();
    EXPECT_EQ(Screen(), ES_LOGIN_ROLE_JOB);

    EnterLoginRoleCreate();
    ReadEpilogue();
    EXPECT_FALSE(GetLoginInfo().GetWoman()) << "the box shows the man as chosen";

    // The first press leads to the prologue's start, the second to the login screen, which also
    // closes the game connection.
    PressBack();
    PressBack();
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    EXPECT_EQ(GetTCPGame(), nullptr);
}

PICTURE_TEST(Prologue, Prologue) {
    // Takes a numbered series from one scene, with the given time before each picture: the opening
    // gives prologue-opening-1 to prologue-opening-6, 1.32 seconds apart.
    const auto film = [this](std::string_view scene, int frames, float seconds) {
        for (int frame = 1; frame <= frames; ++frame) Picture(fmt::format("prologue-{}-{}", scene, frame), seconds);
    };
    Begin();
    film("opening", 6, 1.32f);
    Await<CSceneGuideChat>();
    // A single tap moves the chat on without finishing it, so ReadChat can read the rest after the
    // picture.
    TapAt(kAnywhere);
    Picture("prologue-theft");
    ReadChat();
    film("assault", 6, 0.85f);
    ReadChat();
    Picture("prologue-hand", 1);
    Tap({100, 1000});
    Picture("prologue-sent", 1);
    Tap({100, 1001});
    film("answer", 4, 1);
    ReadChat();
    film("storm", 6, 0.52f);
    Await<VQBox::CVQBoxRunTxt>();
    Picture("prologue-epilogue", 8);
    TapAt(kAnywhere);
    Picture("prologue-companion", 0.8f);
    Wait(2);
    TapAt(kAnywhere);
    Picture("prologue-name");
    Tap({100, 1002});
    // Nine characters count as 18, so the name is refused for its length and the last picture
    // shows that message.
    Propose("一二三四五六七八九");
    Picture("prologue-name-refused");
}

}  // namespace
