/*
 * Moves a logged-in game from screen to screen through the scene manager and checks what a change
 * brings with it: the current screen and its data, heartbeats, play-time reports, dropped textures
 * and the loading box. Results are read from two sides, what the player sees and what messages
 * have gone out. The tests move the clock themselves, so an expected time is the sum of the waits
 * before it.
 */
#include "scenes/core/scene_manager.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "lib/clock.h"
#include "scenes/core/scene_base.h"
#include "support/game_test.h"
#include "ui/boxes/loading_box.h"

namespace {

using namespace VQMSG;
using testing::IsEmpty;
using testing::SizeIs;
using SceneManagerTest = test::GameTest;
namespace enter = VQScene::enter;

TEST_F(SceneManagerTest, EveryStatusButTwoHasItsScreenAndThoseChangeNothing) {
    Login();
    VQScene::CSceneManager& manager = GetScene();
    // Runs one past both ends: -1 and kStatusCount lie outside the range, while 31 and 45 lie
    // inside it and have no screen. A status that gains or loses its screen changes the condition
    // below.
    for (int number = -1; number <= kStatusCount; ++number) {
        const ESTATUS status{number};
        if (number == -1 || number == 31 || number == 45 || number == kStatusCount) {
            EXPECT_EQ(manager.ReplaceScene(status), nullptr);
            EXPECT_EQ(manager.PushScene(status), nullptr);
        } else {
            // Has to stop the test on null, because the next line goes through the pointer.
            ASSERT_NE(manager.GetStatus(status), nullptr) << number;
            EXPECT_EQ(manager.GetStatus(status)->GetStatus(), status);
        }
    }
    // Checked after all the refusals: a refused call that had already dropped the old screen would
    // show here.
    EXPECT_EQ(manager.GetCurrScene()->GetName(), "CSceneBase::ES_MAIN");
    EXPECT_TRUE(Shows("闯荡江湖"));
}

TEST_F(SceneManagerTest, PoppingEntersTheScreenBelowWithItsOwnData) {
    Login();
    VQScene::CSceneManager& manager = GetScene();
    // The argument says where the announcements were opened from. It has to survive being covered,
    // since going back later must lead to ES_OTHER.
    EnterSceneAnnouncement(enter::Notices::kFromSettings);
    manager.PushScene(ES_NULL);
    EXPECT_TRUE(manager.GetStatus(ES_ANNOUNCEMENT)->IsLeave());
    EXPECT_THAT(ShownTexts(), IsEmpty());

    // The result is the screen that is entered again, not the one taken off.
    EXPECT_EQ(manager.PopScene(), manager.GetStatus(ES_ANNOUNCEMENT));
    PressBack();
    EXPECT_EQ(Screen(), ES_OTHER);

    // That was a replacement, so nothing lies below; and without a screen there is no heartbeat.
    EXPECT_EQ(manager.PopScene(), nullptr);
    EXPECT_EQ(manager.PopScene(), nullptr);
    // Sixty seconds would hold two heartbeats, and the back key has to cope with there being no
    // current screen.
    SkipTime(60);
    PressBack();
    EXPECT_THAT(Sent<MSG_HEART_BEAT>(), IsEmpty());
}

TEST_F(SceneManagerTest, HeartbeatStartsInTheGameAndComesEveryThirtySeconds) {
    GoToLoginScreen();
    SkipTime(60);
    EXPECT_THAT(Sent<MSG_HEART_BEAT>(), IsEmpty());

    Login();
    // 29 and 1 pin the limit: the first heartbeat comes at second 30, not at login. The count then
    // grows to 3, with two more in the next 60 seconds.
    SkipTime(29);
    EXPECT_THAT(Sent<MSG_HEART_BEAT>(), IsEmpty());
    SkipTime(1);
    EXPECT_THAT(Sent<MSG_HEART_BEAT>(), SizeIs(1));
    Wait(60);
    EXPECT_THAT(Sent<MSG_HEART_BEAT>(), SizeIs(3));
}

TEST_F(SceneManagerTest, PlayTimeIsReportedOnLeavingAnArea) {
    Login();
    // Waits after each change, so a screen is entered 10 seconds after the one before it.
    const auto visit = [this](std::initializer_list<ESTATUS> screens) {
        for (ESTATUS screen : screens) {
            GetScene().ReplaceScene(screen);
            SkipTime(10);
        }
    };
    const std::time_t start = VQLib::Now();
    // Entered at 0, 10, 20 and 30 seconds. The second ES_CHESS_MAIN restarts the clock, so the
    // report counts from 10; the other two screens let it run on.
    visit({ES_CHESS_MAIN, ES_CHESS_MAIN, ES_CHESS_SHOP, ES_CHESS_ON_HOOK});
    EXPECT_THAT(Sent<MSG_CHESS_PLAY_TIME>(), IsEmpty());

    visit({ES_PVE, ES_PVE_CHAPTER, ES_PVE_SPECIAL});
    EXPECT_THAT(Sent<MSG_PVE_PLAY_TIME>(), IsEmpty());
    // ES_MAIN comes at 70 and closes the adventure that began at 40. ES_OTHER at 80 adds no second
    // report.
    visit({ES_MAIN, ES_OTHER});

    const auto chess = Sent<MSG_CHESS_PLAY_TIME>();
    const auto adventure = Sent<MSG_PVE_PLAY_TIME>();
    ASSERT_THAT(chess, SizeIs(1));
    ASSERT_THAT(adventure, SizeIs(1));
    EXPECT_EQ(chess[0].start, start + 10);
    EXPECT_EQ(chess[0].end, start + 40);
    EXPECT_EQ(adventure[0].start, start + 40);
    EXPECT_EQ(adventure[0].end, start + 70);

    // Coming back to the world map starts the clock again, and the tower is another area.
    ForgetSent();
    // Entered at 90, 100 and 110 seconds; the later ES_PVE sets the start once more.
    visit({ES_PVE, ES_PVE, ES_PVE_TOWER});
    const auto tower = Sent<MSG_PVE_PLAY_TIME>();
    ASSERT_THAT(tower, SizeIs(1));
    EXPECT_EQ(tower[0].start, start + 100);
    EXPECT_EQ(tower[0].end, start + 110);
}

TEST_F(SceneManagerTest, PicturesArePurgedOnlyAroundHeavyScreens) {
    Login();
    engine::Assets& assets = engine::director().assets();
    // Looks the same path up before and after the change. A purge shows as a different texture
    // object the second time.
    const auto survives = [&](ESTATUS next) {
        const engine::Ref<engine::Texture> texture = assets.texture("data/scene/images/produce/yuanbao.png");
        GetScene().ReplaceScene(next);
        return assets.texture("data/scene/images/produce/yuanbao.png") == texture;
    };
    EXPECT_TRUE(survives(ES_OTHER));
    EXPECT_FALSE(survives(ES_PVE));
    // ES_PVE now lies under the pushed screen, and the replacement still counts as leaving it, so
    // the pictures go on the way out as well.
    GetScene().PushScene(ES_NULL);
    EXPECT_FALSE(survives(ES_MAIN));  // The bottom of the stack decides.
    EXPECT_TRUE(survives(ES_MAIN));
}

TEST_F(SceneManagerTest, ThereIsOneLoadingBoxAndALeftScreenDoesNotUseItUp) {
    Login();
    GetScene().ShowLoadingBox();
    GetScene().ShowLoadingBox();
    EXPECT_THAT(NodesOf<VQBox::CVQBoxLoading>(), SizeIs(1));
    // The open box keeps taps from the screen below, which makes Tap throw.
    EXPECT_THROW(Tap("设置"), std::runtime_error);

    // The change of screen takes the box away. If the manager still believed it open, the next
    // request would show nothing.
    EnterSceneMain();
    GetScene().ShowLoadingBox();
    EXPECT_THAT(NodesOf<VQBox::CVQBoxLoading>(), SizeIs(1));
    GetScene().ReleaseLoading();
    EXPECT_EQ(TopBox(), nullptr);
}

}  // namespace
