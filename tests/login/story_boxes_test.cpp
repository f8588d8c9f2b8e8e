// The dialogues, and the prologue's spare steps.
#include "data/data_manager.h"
#include "data/dialogue_tables.h"
#include "lib/gbk.h"
#include "scenes/core/scene_manager.h"
#include "scenes/dialogue/guide_chat.h"
#include "scenes/dialogue/npc_dialog.h"
#include "scenes/prologue/choice_boxes.h"
#include "scenes/prologue/story_battles.h"
#include "scenes/prologue/story_pages.h"
#include "state/info_login.h"
#include "support/game_test.h"

namespace {

using namespace VQScene;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using VQBox::BoxCode;
using VQBox::CVQBox;

constexpr engine::Point kAnywhere{320, 600};

// Fixture and box delegate in one: boxes opened through Show report to the test object itself,
// which keeps the reports in the order they arrive. A test can then compare the whole list, so a
// second report from the same box fails it just as a missing one does.
class StoryBoxes : public test::GameTest, public VQBox::CVQBoxDelegate {
protected:
    void OnBoxData(CVQBox&, BoxCode code, const VQBox::BoxData& data) override {
        reports_.emplace_back(code, data.Int());
    }

    template <class Box>
    Box* Show(Box* box) {
        // Reports of an earlier box would otherwise count towards this one, and TapUntilClosed
        // would return 0 without touching anything.
        reports_.clear();
        return VQBox::Open(box, &GetScene(), this, 1000);
    }
    template <class Box>
    Box* Show() {
        return Show(StoryBox::Create<Box>());
    }
    // Counts kClosed alone. The guide chat ends with kChatClosed, so its tests look at reports_
    // directly instead of using TapUntilClosed.
    int Closings() const { return static_cast<int>(std::ranges::count(reports_, BoxCode::kClosed, &Report::first)); }
    // Returns how many taps it took.
    int TapUntilClosed(engine::Point point = kAnywhere) {
        int taps = 0;
        // Closings is asked before each tap, so a box that is already closed costs 0 taps, and the
        // tap that closes it is counted. A box that stays open ends the loop at 30.
        for (; taps < 30 && Closings() == 0; ++taps) TapAt(point);
        return taps;
    }

    using Report = std::pair<BoxCode, int>;
    std::vector<Report> reports_;
};

TEST_F(StoryBoxes, AStagesDialoguePlaysALineATouchAndReportsTheStage) {
    Login();
    Show(CScenePve_NpcDialog::Create(1));
    Step();
    Touch(kAnywhere);
    EXPECT_FALSE(Shows("旧名字")) << "the first bubble is still moving";
    TapAt(kAnywhere);
    EXPECT_TRUE(Shows("旧名字"));
    EXPECT_NE(FindText(test::kRoleName, TopBox()), nullptr);
    EXPECT_EQ(TapUntilClosed(), 2);
    EXPECT_THAT(reports_, ElementsAre(Pair(BoxCode::kClosed, 1)));
    EXPECT_EQ(TopBox(), nullptr);

    // A negative id plays the dialogue row of that number without its sign, here 100066, and is
    // reported as 0 instead of as a stage.
    Show(CScenePve_NpcDialog::Create(-100066));
    EXPECT_EQ(TapUntilClosed(), 3);
    EXPECT_THAT(reports_, ElementsAre(Pair(BoxCode::kClosed, 0)));

    Show(CChessGossipNpcDialog::Create(1));
    EXPECT_TRUE(Shows("云栖子"));
    EXPECT_EQ(TapUntilClosed(), 2);
}

TEST_F(StoryBoxes, ADialogueWithNothingToSayStillReports) {
    GoToLoginScreen();
    // No touch is made here: the report and the removal of the box have to come by themselves
    // within the wait.
    const auto expect_report = [this](BoxCode code, int data) {
        Wait(0.05f);
        EXPECT_THAT(reports_, ElementsAre(Pair(code, data)));
        EXPECT_EQ(TopBox(), nullptr);
    };
    // The reported numbers are 1, 999999 and 0. INT_MIN is the one negative id whose sign cannot
    // be turned within an int.
    for (const int id : {1, 999999, INT_MIN}) {
        Show(CScenePve_NpcDialog::Create(id, /*after_win=*/true));
        expect_report(BoxCode::kClosed, std::max(id, 0));
    }
    Show(CChessGossipNpcDialog::Create(0));
    expect_report(BoxCode::kClosed, 0);

    // The chat is given its delegate directly and does not pass through Show, so the reports are
    // cleared by hand.
    reports_.clear();
    CSceneGuideChat::Create(this, nullptr, 77, &GetScene());
    expect_report(BoxCode::kChatClosed, 77);
}

TEST_F(StoryBoxes, LongDialoguesStopAtTheirLimitsAndKeepFewBubbles) {
    Login();
    constexpr int kNobody = 424242;
    // The row is changed in the loaded table itself. With text in every line, the dialogue has to
    // end at its limit on the number of lines.
    const_cast<VQData::DialogueRow*>(GetData().dialogues->GetData(100066))->lines.fill({kNobody, "……"});
    const_cast<VQData::OpeningDialogueRow*>(GetData().opening_dialogues->GetData(chat::kTheft))
        ->lines.fill({kNobody, 0, "……"});

    Show(CScenePve_NpcDialog::Create(-100066));
    for (int line = 1; line < 10; ++line) TapAt(kAnywhere);
    Wait(0.3f);
    // Nine taps have gone by, yet five bubbles are left in the box, so the older ones have to be
    // removed as new ones come. The tenth tap closes it.
    EXPECT_EQ(FindAll({401}, TopBox()).size(), 5);
    EXPECT_EQ(TapUntilClosed(), 1);

    reports_.clear();
    CSceneGuideChat::Create(this, nullptr, chat::kTheft, &GetScene());
    for (int line = 1; line < 7; ++line) TapAt(kAnywhere);
    // Speaker 424242 comes out under this name. Six taps have left the chat open, and the seventh
    // ends it.
    EXPECT_TRUE(Shows("神秘人"));
    TapAt(kAnywhere);
    EXPECT_THAT(reports_, ElementsAre(Pair(BoxCode::kChatClosed, chat::kTheft)));
}

TEST_F(StoryBoxes, APageIsHurriedByOneTouchAndTurnedByTheNext) {
    GoToLoginScreen();
    GetLoginInfo().SetWoman(true);
    Show<CSceneLogin_Guide_11th>();
    EXPECT_TRUE(IsShown({10}, TopBox()));
    Touch(kAnywhere);
    EXPECT_THAT(reports_, IsEmpty());
    Touch(kAnywhere);
    EXPECT_EQ(Closings(), 1);

    // Only the later pages count as read from their keyframe on.
    Show<CSceneLogin_Guide_9th>();
    // Both pages get the same 0.8 seconds. Page 9 then counts as read and closes at the first tap,
    // while page 8 spends one tap on being hurried and closes at the second.
    Wait(0.8f);
    EXPECT_EQ(TapUntilClosed(), 1);
    Show<CSceneLogin_Guide_8th>();
    Wait(0.8f);
    EXPECT_EQ(TapUntilClosed(), 2);
}

TEST_F(StoryBoxes, TheTypewriterTypesByteByByteAndCanBeCutShort) {
    GoToLoginScreen();
    Show(CSceneLogin_Guide::create("guideLayer1", UTF82ASCII("墨锋不见了").text));
    TapAt(kAnywhere);
    EXPECT_EQ(TextOf({300}, TopBox()), "");
    // Waiting for the first character fixes the start of the measurement, whatever delay came
    // before it. From there 0.25 seconds must bring exactly one character more.
    WaitUntil([this] { return TextOf({300}, TopBox()) == "墨"; });
    Wait(0.25f);
    EXPECT_EQ(TextOf({300}, TopBox()), "墨锋");
    Touch(kAnywhere);
    EXPECT_EQ(TextOf({300}, TopBox()), "墨锋不见了");
    EXPECT_EQ(TapUntilClosed(), 1);
}

TEST_F(StoryBoxes, TheChoicesAreStoredWhenConfirmed) {
    GoToLoginScreen();
    Show<CSceneLogin_Guide_SelSex>();
    EXPECT_FALSE(IsEnabled({100, 1000}, TopBox()));
    Tap({100, 1002}, TopBox());
    EXPECT_TRUE(IsShown({201}, TopBox()));
    // Marking a choice must not write it to the login info yet; that is left to the confirming tap
    // below.
    EXPECT_FALSE(GetLoginInfo().GetWoman());
    Tap("确定");
    EXPECT_TRUE(GetLoginInfo().GetWoman());
    EXPECT_EQ(Closings(), 1);

    // Item 0 means no tap at all: confirming at once stores job 4. The other two pairs pick an
    // item first and expect the jobs 3 and 5.
    for (const auto& [item, job] : {std::pair(0, 4), {1002, 3}, {1003, 5}}) {
        Show<CSceneLogin_Guide_SelPartner>();
        if (item != 0) Tap({100, item}, TopBox());
        Tap("结伴同行");
        EXPECT_EQ(GetLoginInfo().GetJobId(), job);
        EXPECT_EQ(Closings(), 1);
    }
}

// Also shows that each of them can be played to its one report.
PICTURE_TEST(StoryBoxes, SpareSteps) {
    GoToLoginScreen();
    // The steps are all tapped at this one point, so it has to suit those that want a certain spot
    // touched as well as those that take a touch anywhere.
    const engine::Point ready_card = VQUi::CUiHelper::GetScreenCenter() + engine::Point{124, -215};
    // Box appears in no parameter and cannot be deduced, so each call names it through operator().
    const auto play = [&]<class Box>(std::string_view name, float seconds = 1.8f) {
        Show<Box>();
        Picture(fmt::format("story-{}", name), seconds);
        TapUntilClosed(ready_card);
        EXPECT_EQ(Closings(), 1) << name;
        EXPECT_EQ(TopBox(), nullptr) << name;
    };
    play.operator()<CSceneLogin_Guide_1st>("1", 3.5f);
    play.operator()<CSceneLogin_Guide_2_1nd>("2-1");
    play.operator()<CSceneLogin_Guide_2_2nd>("2-2");
    play.operator()<CSceneLogin_Guide_3rd>("3");
    play.operator()<CSceneLogin_Guide_4th>("4");
    play.operator()<CSceneLogin_Guide_4_1th>("4-1", 2.5f);
    play.operator()<CSceneLogin_Guide_4_2th>("4-2", 2.5f);
    play.operator()<CSceneLogin_Guide_4_3th>("4-3", 2.5f);
    play.operator()<CSceneLogin_Guide_4_4th>("4-4", 2.35f);
    play.operator()<CSceneLogin_Guide_4_5th>("4-5");
    play.operator()<CSceneLogin_Guide_5th>("5");
    // N runs from 0 to 12, which plays the pages 6 to 18, and the comma fold keeps them in that
    // order.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (play.template operator()<Page<6 + N>>(std::to_string(6 + N)), ...);
    }(std::make_integer_sequence<int, 13>());
}

PICTURE_TEST(StoryBoxes, DialoguesAndChoices) {
    Login();
    Show(CScenePve_NpcDialog::Create(1));
    TapAt(kAnywhere);
    TapAt(kAnywhere);
    Picture("dialogue");
    // Each box is closed before the next one is shown, so that no picture holds two of them.
    TapUntilClosed();

    Show(CChessGossipNpcDialog::Create(1));
    TapAt(kAnywhere);
    Picture("dialogue-chess");
    TapUntilClosed();

    Show(CSceneLogin_Guide::create("guideLayer1", UTF82ASCII("藏谱阁的灯，一百年来不曾灭过。").text));
    Picture("story-typewriter", 6);
    TapUntilClosed();

    Show<CSceneLogin_Guide_SelSex>();
    Tap({100, 1001}, TopBox());
    Picture("story-sex");
    Tap("确定");

    Show<CSceneLogin_Guide_SelPartner>();
    Picture("story-partner");
}

}  // namespace
