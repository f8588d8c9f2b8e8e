/*
 * Takes named pictures of the map, the chapter, the tower and a few spare screens, each after the
 * state it should show has been set up. Checks for a text beside many of them make sure that the
 * right state was drawn.
 */
#include "core/guide_task.h"
#include "pve/adventure_fixture.h"
#include "scenes/pve/chapter_boxes.h"
#include "state/back_tower_info.h"

namespace test {
namespace {

using namespace VQMSG;

PICTURE_TEST(AdventureTest, WorldMap) {
    LoginAt(kLastStage - 15);
    Receive(MSG_S2C_ADD_PVE_HOME_PAGE_REWARD{.id = 1});
    // Runs backwards so that page 0 is left in view, whose visitor is tapped next; page + 1 gives
    // the names map-6 to map-1.
    for (int page = 5; page >= 0; --page) {
        EnterScenePve(page);
        Picture(fmt::format("map-{}", page + 1), page == 5 ? 1 : 0.1f);
    }
    Tap("故人");
    Picture("map-visitor");
    EXPECT_TRUE(Shows("领取谢礼"));
}

PICTURE_TEST(AdventureTest, Chapter) {
    Login([](server::Player& role) {
        Reach(role, 14, 3);
        role.GetRole().stages[14].break_level = 1;
    });
    EnterScenePveChapter(3);
    Picture("chapter");
    EXPECT_TRUE(Shows("交谈"));
    EnterScenePveChapter(2);
    Picture("chapter-broken");

    VQBox::Open(VQScene::CScenePveInfoDialog::Create(3), ScreenRoot());
    Picture("chapter-info");
    Tap({100, 1001}, TopBox());

    auto* gains = VQBox::Open(VQScene::CScenePveChapter_SearchRewad::Create(), ScreenRoot());
    gains->AddReward({{RewardOrDrop::kAmount, 0, 48}, {RewardOrDrop::kGold, 0, 5}, {RewardOrDrop::kPatch, 1004201, 2}});
    gains->Show();
    Picture("chapter-sweep-gains");
    EXPECT_TRUE(Shows("燕小霜"));
}

// As a new player meets it: the guide has pointed at the talk, and the prompt lies over the bottom bar.
PICTURE_TEST(AdventureTest, FirstTalk) {
    GuideToTheFirstTalk();
    Picture("chapter-first-talk");
    TapAt(FindText("点击屏幕继续", TopBox())->worldBox().center());
    Picture("chapter-first-talk-next");
}

PICTURE_TEST(AdventureTest, Tower) {
    LoginAt(kFirstTowerStage);
    // With floor 9 done, the tenth is the next one to be fought and so the one to be seen.
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .floor = 9, .open = 1}});
    EnterScenePveTower(kFirstTowerKey, 1);
    Picture("tower-top");
    EXPECT_TRUE(Shows("第十层"));

    // Leaves floor at its default and sets cleared, the state in which the sweep row is offered.
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .cleared = 1, .open = 1}});
    Wait(0.1f);
    EnterScenePveTower(kFirstTowerKey, 1);
    Picture("tower-sweep");
    EXPECT_TRUE(Shows("需要VIP4"));
}

PICTURE_TEST(AdventureTest, SpareScreens) {
    Login();
    EnterScenePveSpecial(5);
    Picture("special-slot");
    EXPECT_TRUE(Shows("云游四海"));
    EnterSceneBoss();
    Picture("boss");
}

}  // namespace
}  // namespace test
