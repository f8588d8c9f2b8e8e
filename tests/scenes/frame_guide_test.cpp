/*
 * Logs a player in at a chosen step of the guide and checks where the guide resumes, what its
 * overlay covers and where a tap on it leads. Most cases begin with LoginAt, which puts step and
 * level into the server's record, so the client takes them up as at any login. Steps set with
 * SetTaskId instead skip what a login does to a stored step. GuideTarget gives the node the
 * overlay points at, or null when there is none.
 */
#include "core/guide_task.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
namespace task = guide_task;

class FrameGuideTest : public test::GameTest {
protected:
    void LoginAt(int task_id, int level) {
        RestartAndLogin([=](server::Player& role) {
            role.Info().task_id = task_id;
            role.Info().level = level;
        });
    }
};

TEST_F(FrameGuideTest, AnInterruptedLegStartsAgainAtEachLogin) {
    // Stored step, then the step after login. It can move back (55 to 40), forward (60 to 75) or
    // stay (40).
    const std::pair<int, int> cases[] = {{55, 40}, {60, 75}, {105, 95}, {108, 106}, {109, 111}, {113, 111}, {40, 40}};
    for (const auto& [stored, resumed] : cases) {
        LoginAt(stored, 4);
        EXPECT_EQ(GetTaskId(), resumed) << stored;
        ExpectMirrorMatchesServer();
    }
    // Within a session this step survives entering the hub; the new login below turns it into the
    // training step.
    SetTaskId(task::kChooseMainCard);
    EnterSceneMain();
    EXPECT_EQ(GetTaskId(), task::kChooseMainCard);

    Settle();
    CutConnection();
    TapOk();
    Login();
    EXPECT_EQ(GetTaskId(), task::kGoToTraining);
}

TEST_F(FrameGuideTest, AnOverlayGivesWayToAMessageOnTopOfIt) {
    for (int task_id : {task::kAddPartner, task::kGoToHero}) {
        LoginAt(task_id, 4);
        GetScene().GetCurrScene()->MessageBox(Text::kStaminaShort);
        // The tap throws because the message lies over the overlay; once it is closed the same tap
        // works.
        EXPECT_THROW(TapGuide(), std::runtime_error);
        TapOk();
        TapGuide();
        EXPECT_NE(Screen(), ES_MAIN);
    }
}

TEST_F(FrameGuideTest, EachOverlayLiesOverItsButtonAndLeadsWhereThatDoes) {
    const struct {
        int task_id;
        std::string_view button;
        ESTATUS screen;
    } cases[] = {
        {task::kAddPartner, "阵容", ES_TEAM_EDIT_NEW},
        {task::kFirstStage, "闯荡江湖", ES_PVE},
        {task::kChapterReward, "闯荡江湖", ES_PVE},
        {task::kGoToChess, "闯荡江湖", ES_PVE},
        {task::kGoToHero, "主角", ES_HERO},
        {task::kGoToBookSlot, "主角", ES_HERO},
        {task::kGoToShop, "商城", ES_SHOP_MAIN},
        {task::kGoToTraining, "修炼", ES_DEVELOP_XL},
    };
    for (const auto& [task_id, button, screen] : cases) {
        SCOPED_TRACE(task_id);
        // The level matters: the shop step has no target at level 3 or 5.
        LoginAt(task_id, 4);
        ASSERT_NE(GuideTarget(), nullptr);
        const engine::Rect target = GuideTarget()->worldBox();
        // The caption alone would not do: the label's centre must also lie within the target.
        EXPECT_TRUE(std::ranges::any_of(NodesOf<engine::Label>(), [&](const engine::Label* label) {
            return label->text() == button && target.contains(label->worldBox().center());
        }));
        // Any button outside the target is covered, so a tap on it throws.
        EXPECT_THROW(Tap("设置"), std::runtime_error);
        TapGuide();
        EXPECT_EQ(Screen(), screen);
    }
}

TEST_F(FrameGuideTest, TheWayHomeCoversAScreenAndMovesOnToTraining) {
    LoginAt(task::kDone, 4);
    SetTaskId(task::kGoHome);
    EnterSceneOther();
    // The frame is drawn above the screen while the guide covers it, and drops below again at
    // home.
    EXPECT_GT(FrameRoot()->zOrder(), ScreenRoot()->zOrder());
    TapGuide();
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(GetTaskId(), task::kGoToTraining);
    EXPECT_LT(FrameRoot()->zOrder(), ScreenRoot()->zOrder());
}

TEST_F(FrameGuideTest, SpotlightsDependOnTheLevelAndPointersOnTheStep) {
    LoginAt(task::kGoToShop, 3);
    EXPECT_EQ(GuideTarget(), nullptr);
    LoginAt(task::kGoToShop, 5);
    EXPECT_EQ(GuideTarget(), nullptr);

    LoginAt(task::kSecondStage, 5);
    TapGuide();
    EXPECT_EQ(GetTaskStep4(), 1);
    EnterSceneMain();
    EXPECT_EQ(GuideTarget(), nullptr);
}

TEST_F(FrameGuideTest, SkippingEndsTheGuideForGood) {
    for (int task_id : {task::kAddPartner, task::kGoToHero, task::kGoToShop}) {
        LoginAt(task_id, 4);
        Tap("跳过引导");
        EXPECT_EQ(GetTaskId(), task::kDone);
        // This tap would throw if an overlay were still up.
        Tap("设置");
        EXPECT_EQ(GuideTarget(), nullptr);
        ExpectMirrorMatchesServer();
    }
}

// Where a player reaches for the gold or the settings, the way out of the guide must not lie in wait.
TEST_F(FrameGuideTest, TheWayOutLiesClearOfBothBars) {
    constexpr int kBottomBar = 600, kTopBar = 601;
    for (int task_id : {task::kAddPartner, task::kGoToHero, task::kGoToShop, task::kFirstStage}) {
        LoginAt(task_id, 4);
        ASSERT_NE(FindText("跳过引导"), nullptr) << task_id;
        // The parent of the caption stands for the whole button, which is larger than its text.
        const engine::Rect skip = FindText("跳过引导")->parent()->worldBox();
        for (int bar : {kBottomBar, kTopBar}) {
            EXPECT_FALSE(skip.intersects(Find({bar}, FrameRoot())->worldBox())) << task_id << " " << bar;
        }
    }
}

PICTURE_TEST(FrameGuideTest, FrameGuide) {
    LoginAt(task::kAddPartner, 1);
    Picture("guide-partner", 0.9f);
    LoginAt(task::kGoToShop, 4);
    Picture("guide-shop", 0.9f);
}

}  // namespace
