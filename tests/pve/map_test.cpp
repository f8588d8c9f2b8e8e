/*
 * Drives the world map and the small panels around it. Page finds the page in view and Slots turns
 * its slots into a string, so that a whole page can be compared in one step. The tests set the
 * progress, enter the map, tap or drag within that page and check which screen or text comes next.
 */
#include "data/world_map.h"
#include "pve/adventure_fixture.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "scenes/pve/chapter_boxes.h"

namespace test {
namespace {

using namespace VQMSG;

class MapTest : public AdventureTest {
protected:
    // The page that fills the view.
    engine::Node* Page() const {
        // Several pages can exist at once, each with its own node 630, so the one that holds the
        // middle of the view is taken. Paths such as {100, 1002} are then searched from that page
        // alone.
        for (engine::Node* names : FindAll({630})) {
            if (names->worldBox().contains({320, 500})) return names->parent();
        }
        throw std::runtime_error("no page in view");
    }
    // One character for each slot: 'o' open, '*' current, '-' locked.
    std::string Slots() const {
        std::string slots;
        for (int slot = 0; slot < VQData::kSlotsPerPage; ++slot) {
            const bool current = Find({600 + slot, 200}, Page())->hasRunningActions();
            slots += !IsShown({100, 1000 + slot}, Page()) ? '-' : current ? '*' : 'o';
        }
        return slots;
    }
};

TEST_F(MapTest, OpensAtThePageAndSlotOfTheNextStage) {
    const struct {
        int reached;
        std::string_view title;
        std::string_view slots;
    } cases[] = {
        {0, "卷一", "*-----"},
        {1, "卷一", "*-----"},
        {3, "卷一", "oo*---"},  // Only the reward is left, and the next slot is a special one.
        {4, "卷一", "oo*---"},
        {9, "卷一", "ooo*--"},
        {21, "卷二", "*-----"},
        {kLastStage - 2, "卷六", "ooooo*"},
        {kLastStage - 1, "卷六", "oooooo"},
        {kLastStage, "卷六", "oooooo"},
    };
    Login();
    for (const auto& [reached, title, slots] : cases) {
        SCOPED_TRACE(reached);
        Receive(MSG_UPDATE_GKID_R{.stage_id = reached});
        EnterScenePve(VQScene::enter::WorldMap::kFurthestPage);
        EXPECT_TRUE(FindText(title, Page()));
        EXPECT_EQ(Slots(), slots);
    }
}

TEST_F(MapTest, MarksFinishedChaptersAndTurnsPagesWithoutOpeningOne) {
    Login([](server::Player& role) {
        Reach(role, 16);
        for (const int stage : {1, 3}) role.GetRole().stages[stage].break_level = 2;
    });
    EnterScenePve(0);
    // Marks are tagged 210 or 220 plus the slot. Both fights of the first chapter are at 2, which
    // gives 220 in slot 0; the second chapter, in slot 2, stays at 212.
    EXPECT_TRUE(IsShown({220}, Page()) && !IsShown({210}, Page()));
    EXPECT_TRUE(IsShown({212}, Page()) && !IsShown({222}, Page()));
    EXPECT_FALSE(IsShown({211}, Page()) || IsShown({215}, Page()));

    // Starts on an open chapter's button: the movement must turn the page and not count as a tap.
    Drag(Find({100, 1002}, Page())->worldBox().center(), {-420, 0});
    Wait(1);
    EXPECT_EQ(Screen(), ES_PVE);
    EXPECT_TRUE(FindText("卷二", Page()));

    Drag({100, 500}, {420, 0});
    Wait(1);
    Tap({100, 1002}, Page());
    EXPECT_TRUE(Shows("第二回  烟柳渡头"));
    // The same path twice: from the screen root it leaves the chapter, from the page it is slot 4,
    // the way to the travels.
    Tap({100, 1004}, ScreenRoot());
    Tap({100, 1004}, Page());
    EXPECT_EQ(Screen(), ES_TRAVEL);
}

TEST_F(MapTest, TheVisitorPaysOnceForThePagesLastChapter) {
    LoginAt(20);
    EnterScenePve(0);
    Tap("故人", Page());
    Tap({300, 301});
    EXPECT_TRUE(Sent<MSG_C2S_GET_PVE_HOME_PAGE_REWARD>().empty());

    // Slot 5 is the page's last chapter; until it is passed, the visitor above sends no request.
    Tap({100, 1005}, Page());
    Tap("交谈");
    HearOut();
    FightToTheEnd();
    EXPECT_TRUE(Shows(Text::kChapterStaminaGain, 10));

    RestartAndLogin();
    EnterScenePve(0);
    const int gold = GetUserInfo().gold;
    Tap("故人", Page());
    Tap({300, 301});
    AwaitRewards();
    EXPECT_GT(GetUserInfo().gold, gold);
    Tap("故人", Page());
    EXPECT_TRUE(Shows("后会有期"));
    ExpectMirrorMatchesServer();
}

TEST_F(MapTest, TheSparePanelsLeadWhereTheySay) {
    Login();
    EnterScenePveSpecial(8);
    Tap({500, 503});
    EXPECT_TRUE(FindText("卷二", Page()));

    auto* map = dynamic_cast<VQBox::CVQBoxDelegate*>(GetScene().GetCurrScene());
    VQBox::Open(VQScene::CScenePveInfoDialog::Create(1), ScreenRoot(), map);
    Tap("进入", TopBox());
    EXPECT_EQ(Screen(), ES_PVE_CHAPTER);

    auto* gains = VQBox::Open(VQScene::CScenePveChapter_SearchRewad::Create(), ScreenRoot());
    // Each AddReward makes a list of its own, and a tap leads from 111 to 222 and then closes the
    // box.
    for (const int amount : {111, 222}) gains->AddReward({{RewardOrDrop::kAmount, 0, amount}});
    gains->Show();
    EXPECT_TRUE(Shows("111"));
    TapAt({320, 200});
    EXPECT_TRUE(Shows("222"));
    TapAt({320, 200});
    Wait(0.3f);
    EXPECT_FALSE(TopBox());

    EnterScenePveSpecial(5);
    Tap("前往");
    EXPECT_EQ(Screen(), ES_TRAVEL);
}

}  // namespace
}  // namespace test
