/*
 * Plays the travel screen against the server, counting the move messages sent and reading the
 * silver, the gold and the place of the token. SetOut logs in with a prepared role and enters the
 * screen, a tap starts one move or a run of ten, and AwaitTheEnd steps until the buttons work
 * again. The places on the ring are nodes with tags from 601 up.
 */
#include "data/item_ids.h"
#include "scenes/travel/travel_boxes.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace VQMSG;

constexpr int kToken = 1000;
constexpr int kMove = 1100;
constexpr int kTenMoves = 1101;

class TravelTest : public GameTest {
protected:
    void SetOut(int place = 0, int gold = 100) {
        Login([=](server::Player& role) {
            role.Info().silver = 5000;
            role.Info().gold = gold;
            role.Info().travel_cell = place;
        });
        EnterSceneTravel();
    }
    void AwaitTheEnd() {
        // Gives up after 600 steps of 0.1, a minute of game time, so a run that never ends fails
        // the check below instead of hanging.
        for (int frame = 0; frame < 600 && !IsEnabled({100, kMove}); ++frame) Step(0.1f);
        ASSERT_TRUE(IsEnabled({100, kMove}) && IsEnabled({100, kTenMoves}));
    }
    engine::Point Token() const { return Find({100, kToken}, ScreenRoot())->position(); }
    engine::Point Place(int place) const { return ScreenRoot()->childByTag(601 + place)->position(); }
    float DistanceTo(engine::Point point) const { return (Token() - point).length(); }
};

TEST_F(TravelTest, OneMoveCostsSilverAndItsGainsWaitForTheToken) {
    SetOut();
    EXPECT_EQ(TextOf({401}, ScreenRoot()), "500");
    Tap({100, kMove});
    EXPECT_EQ(Sent<MSG_TRAVEL_MONEY>().size(), 1);
    EXPECT_FALSE(IsEnabled({100, kTenMoves}) || Shows("×"));
    AwaitTheEnd();
    EXPECT_TRUE(Shows("4/5") && Shows("×"));
    EXPECT_LT(DistanceTo(Place(GetUserInfo().travel_cell)), 1);
    ExpectMirrorMatchesServer();
}

TEST_F(TravelTest, TenMovesGoOneAfterAnotherAndThenAMoveCostsGold) {
    SetOut();
    Tap({100, kTenMoves});
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 1);
    AwaitTheEnd();
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 10);
    // Ten moves at 5 gold each: 100 - 50 = 50. They also use up the count of five, after which the
    // price of one move reads 5 instead of 500.
    EXPECT_EQ(GetUserInfo().gold, 50);
    EXPECT_TRUE(Shows("0/5"));
    EXPECT_EQ(TextOf({401}, ScreenRoot()), "5");

    Tap({100, kMove});
    AwaitTheEnd();
    Tap({100, kMove});  // With less gold than ten moves cost.
    AwaitTheEnd();
    // Two more moves at 5 gold leave 40. That is under the 50 that ten moves cost, so the next tap
    // opens a box and sends nothing.
    EXPECT_EQ(GetUserInfo().gold, 40);
    Tap({100, kTenMoves});
    EXPECT_TRUE(TopBox());
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 12);
    ExpectMirrorMatchesServer();
}

TEST_F(TravelTest, LeavingSendsTheRestOfTheRun) {
    SetOut();
    Tap({100, kTenMoves});
    WaitUntil([&] { return Sent<MSG_TRAVEL_GOLD>().size() == 3; });
    Tap({620, 100, 1006});
    EXPECT_NE(Screen(), ES_TRAVEL);
    // Three messages had gone out before; leaving sends the other seven at once.
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 10);
    EXPECT_EQ(GetUserInfo().travels_today, 10);
    ExpectMirrorMatchesServer();
}

TEST_F(TravelTest, ARefusalEndsTheRun) {
    SetOut();
    // 12 gold pays for two moves and leaves 2, so the third message is refused. Leaving afterwards
    // must not send the other seven.
    WithRole([](server::Player& role) { role.Info().gold = 12; });
    Tap({100, kTenMoves});
    AwaitTheEnd();
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 3);
    EnterSceneMain();
    EXPECT_EQ(Sent<MSG_TRAVEL_GOLD>().size(), 3);
}

TEST_F(TravelTest, AStepBackSetsOutFirstAndAnyPlaceIsOnTheRing) {
    // Cell 45 is 3 + 42, and 42 makes whole rounds of the ring, so the token stands on place 3.
    SetOut(3 + 6 * 7);
    EXPECT_LT(DistanceTo(Place(3)), 1);
    Receive(MSG_GET_DATA_R{.kind = GainKind::kReward, .silver = 777});
    Receive(MSG_TRAVEL_UPDATE_R{.cell = -4});
    Wait(0.5f);
    // Half a second in, the token is about half way to place 4, although it ends on place 2.
    EXPECT_LT(DistanceTo((Place(3) + Place(4)) * 0.5f), 10);
    Wait(1.1f);
    EXPECT_LT(DistanceTo(Place(2)), 1);
    EXPECT_FALSE(TopBox() || Shows("777"));
}

PICTURE_TEST(TravelTest, Travel) {
    SetOut();
    Tap({100, kTenMoves});
    AwaitTheEnd();
    Picture("travel");

    Tap({100, kToken}, ScreenRoot());
    Picture("travel-place");
    TapAt({320, 100});
    EXPECT_FALSE(TopBox());

    auto* summary = VQBox::Open(VQScene::CSceneTravel_Reward::Create(), ScreenRoot());
    // Silver from both batches is added up: 700 + 550 makes the 1250 read below.
    summary->AddReward({{RewardOrDrop::kSilver, 0, 700}, {RewardOrDrop::kItem, item_id::kRedPiece, 6}});
    summary->AddReward({{RewardOrDrop::kSilver, 0, 550}, {RewardOrDrop::kAmount, 0, 12}});
    summary->Show();
    Touch({320, 100});
    Picture("travel-gains");
    EXPECT_EQ(TextOf({100, 3}, TopBox()), "1250");
    EXPECT_EQ(TextOf({100, 6}, TopBox()), "6");
    TapAt({320, 100});
    EXPECT_FALSE(TopBox());
}

}  // namespace
}  // namespace test
