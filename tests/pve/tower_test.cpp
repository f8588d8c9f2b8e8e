/*
 * Climbs, resets and sweeps the tower through its slot on the second page of the map.
 * EnterFirstRun goes from the map through the question into the tower, AwaitTheMap waits for the
 * game to come back by itself, and Record reads the client's record of tower 1. Updates put in by
 * hand set up runs that would take long to play.
 */
#include "pve/adventure_fixture.h"
#include "state/back_tower_info.h"

namespace test {
namespace {

using namespace VQMSG;

constexpr int kFight = 1001;
constexpr int kTalk = 1002;
constexpr int kDoor = 1;

class TowerTest : public AdventureTest {
protected:
    // The search starts from the page's title, because the other pages have the same tags.
    void TapTowerSlot() { Tap({100, 1004}, FindText("卷二")->parent()); }
    void EnterFirstRun() {
        EnterScenePve(1);
        TapTowerSlot();
        EXPECT_TRUE(Shows(Text::kTowerEnter, "试剑塔"));
        TapOk();
        ASSERT_EQ(Screen(), ES_PVE_TOWER);
    }
    void AwaitTheMap() {
        HurryUntil([this] { return Screen() == ES_PVE; });
    }
    // A copy, so a record kept by a test does not change under later updates. The record of tower
    // 1 has to exist.
    TowerInfo Record() const { return *GetBackTowerInfo().GetData(1); }
};

TEST_F(TowerTest, IsClimbedToItsTopResetAndSwept) {
    LoginAt(kFirstTowerStage, 1, 4);
    WithRole([](server::Player& role) { role.Grant({.gold = 100}); });
    EnterFirstRun();
    EXPECT_FALSE(Shows("一键扫荡"));
    for (const std::string_view floor : {"一", "二", "三", "四", "五", "六", "七", "八", "九"}) {
        const std::string name = fmt::format("第{}层", floor);
        TapInRow(name, kFight);
        FightToTheResult();
        Tap("确定");
        // A floor that has been won stays shut for the rest of the run.
        EXPECT_FALSE(IsEnabled({100, kFight}, Row(name)));
    }
    TapInRow("第十层", kTalk);
    HearOut();
    EXPECT_EQ(Sent<MSG_C2S_TOWER_FIGHT>().back().floor, 10);
    FightToTheResult();
    // The reward must wait behind the result and come up only when that is closed.
    EXPECT_EQ(TopBox(), FightBox());
    Tap("确定");
    EXPECT_TRUE(TopBoxIs(VQBox::EBOX_TYPE::kShowReward));
    AwaitTheMap();

    const int gold = GetUserInfo().gold;
    TapTowerSlot();
    EXPECT_TRUE(Shows(Text::kTowerReset, "试剑塔", 20));
    TapOk();
    EXPECT_EQ(GetUserInfo().gold, gold - 20);

    const int stamina = GetUserInfo().stamina;
    TapInRow("一键扫荡", 1000);
    // One sweep over ten floors costs 50, which is 5 for each floor.
    EXPECT_EQ(GetUserInfo().stamina, stamina - 50);
    AwaitTheMap();
    EXPECT_EQ(Record().floor, 10);
    EXPECT_FALSE(Record().open);
    ExpectMirrorMatchesServer();
}

TEST_F(TowerTest, ARefusedFightOpensTheDoorAgain) {
    LoginAt(kFirstTowerStage);
    EnterFirstRun();
    // Set on the server after entering: the client still counts on its old stamina and sends the
    // fight, and the refusal must open the door.
    WithRole([](server::Player& role) { role.Info().stamina = 0; });
    TapInRow("第一层", kFight);
    Wait(0.1f);
    Tap({100, 1004}, ScreenRoot());
    EXPECT_TRUE(Shows("卷二"));
}

// However long the reply takes, the door waits for it.
TEST_F(TowerTest, TheDoorWaitsForTheReplyOfTheFight) {
    LoginAt(kFirstTowerStage);
    EnterFirstRun();
    Silence(MsgId::kTowerFight);
    TapInRow("第一层", kFight);
    Wait(30);
    EXPECT_TRUE(ScreenRoot()->childByTag(kDoor));
    EXPECT_FALSE(CanTap({100, 1004}, ScreenRoot()));

    Receive(MSG_S2C_REP_TOWER_FIGNT{.result = kRefused});
    Wait(0.1f);
    EXPECT_FALSE(ScreenRoot()->childByTag(kDoor));
    Tap({100, 1004}, ScreenRoot());
    EXPECT_TRUE(Shows("卷二"));
}

TEST_F(TowerTest, RepliesThatStillWaitReachTheModelOnLeaving) {
    LoginAt(kFirstTowerStage);
    EnterFirstRun();
    TapInRow("第一层", kFight);
    WaitUntil([&] { return FightBox() != nullptr; });
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .floor = 7, .open = 1}});
    // Without this check the last one could pass on an update that had been taken in at once.
    ASSERT_EQ(Record().floor, 0);

    EnterSceneMain();
    EXPECT_EQ(Record().floor, 7);
}

// Keys count from 1: the sixth slot is the last of the first page.
TEST_F(TowerTest, LeadsBackToThePageOfItsSlot) {
    LoginAt(kFirstTowerStage);
    // A page has six slots, so the page is (key - 1) / 6 counted from 0: 6 gives 0, 12 gives 1 and
    // 13 gives 2.
    for (const auto& [key, title] : {std::pair{6, "卷一"}, {12, "卷二"}, {13, "卷三"}}) {
        EnterScenePveTower(key, 1);
        Tap({100, 1004}, ScreenRoot());
        const auto in_view = [](engine::Node* names) { return names->worldBox().contains({320, 500}); };
        const std::vector<engine::Node*> pages = FindAll({630});
        const auto page = std::ranges::find_if(pages, in_view);
        // Stops before the iterator is used, as end() must not be dereferenced.
        ASSERT_NE(page, pages.end());
        EXPECT_TRUE(FindText(title, (*page)->parent())) << key;
    }
}

TEST_F(TowerTest, TheSweepRowAsksForVipAndGoesWithTheFirstFloor) {
    LoginAt(kFirstTowerStage);
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .cleared = 1, .open = 1}});
    EnterScenePve(1);
    TapTowerSlot();
    TapInRow("一键扫荡", 1000);
    EXPECT_TRUE(Shows(Text::kTowerSweepNeedsVip, 4));
    TapCancel();

    Receive(MSG_S2C_REP_TOWER_FIGHT_ALL{.result = kSuccess});
    // With floor at 1 the run has begun, so the sweep row goes and the second floor comes next.
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .floor = 1, .cleared = 1, .open = 1}});
    Wait(0.1f);
    EXPECT_FALSE(TopBox() || Shows("一键扫荡"));
    EXPECT_TRUE(Shows("第二层"));

    Receive(MSG_S2C_REP_TOWER_FIGHT_ALL{.result = 8});
    Wait(0.1f);
    EXPECT_TRUE(Shows("sweep need Node id 0!!"));
}

TEST_F(TowerTest, ItsSlotOffersOnlyWhatThePlayerCanHave) {
    LoginAt(kFirstTowerStage);
    EnterScenePve(1);
    // Three resets used leave none, so the slot offers nothing; with two used, as below, it still
    // asks.
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .cleared = 1, .resets_used = 3}});
    TapTowerSlot();
    EXPECT_FALSE(TopBox());

    // The server takes the price, so it is asked even when the mirror shows too little gold; it refuses here.
    Receive(MSG_S2C_UPDATE_TOWER_INFO{.tower = {.id = 1, .cleared = 1, .resets_used = 2}});
    Receive(MSG_GOLD_R{.total = 59});
    TapTowerSlot();
    TapOk();
    EXPECT_EQ(Sent<MSG_C2S_TOWER_FIGHT_RESET_CD>().size(), 1);
    EXPECT_FALSE(Shows(Text::kGoldShort));
    EXPECT_EQ(Screen(), ES_PVE);
}

}  // namespace
}  // namespace test
