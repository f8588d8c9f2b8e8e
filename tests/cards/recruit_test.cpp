/*
 * Plays the recruiting screen from login to draw: the role is edited on the server's side, the
 * lodge is entered, nodes are tapped by tag, and the texts, gold, owned cards and sent messages
 * are then checked. Cell, Segment and ClaimButton look into the current screen root, so the lodge
 * has to be open before they are called. After a draw the new cards lie over the screen in boxes,
 * which LookAtCards counts and clears. The guided tests start from OpenGuided or follow the guide
 * in from the shop.
 */
#include "cards/roster.h"
#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/level_tables.h"
#include "state/back_card.h"
#include "ui/boxes/loading_box.h"
#include "ui/boxes/obtained_boxes.h"

namespace {

using namespace VQMSG;
using testing::Contains;
using testing::IsEmpty;
using VQBox::CVQBoxGetCard;
using VQBox::CVQBoxGetCardAnim;

namespace tag {
// Levels count from 0 and are added to this tag, so the third level, Segment(2), is the child with
// tag 202.
constexpr int kFirstSegment = 200;
constexpr int kMarker = 210;
constexpr int kCells = 601;
// In a cell.
constexpr int kTenTimes = 100;
constexpr int kOnce = 101;
}  // namespace tag

constexpr engine::Point kOnTheCard{320, 480};

class RecruitTest : public test::GameTest {
protected:
    void Open(int gold) {
        Login([gold](server::Player& role) { role.Info().gold = gold; });
        EnterLodge();
    }
    // The tag of a cell is one less than its kind.
    engine::Node* Cell(int kind) const { return ScreenRoot()->childByTag(tag::kCells)->childByTag(kind - 1); }
    engine::Node* Segment(int level) const { return ScreenRoot()->childByTag(tag::kFirstSegment + level); }
    engine::MenuItem* ClaimButton() const { return ScreenRoot()->childByTag(100)->child<engine::MenuItem>(1001); }
    // Reads the entry with the highest id, which is the newest card as long as ids rise. The map
    // must not be empty.
    static const VQBack::OwnedCard& Newest() { return GetBackCard().GetMapData().rbegin()->second; }

    // Taps through the new cards, and returns how many were shown in full.
    int LookAtCards() {
        int shown = 0;
        // The wait is the loop's first clause, so it runs once and covers the delay before the
        // first card, such as the announcement of a lucky one.
        for (WaitUntil([this] { return TopBox() != nullptr; }); TopBox<CVQBoxGetCardAnim>(); ++shown) {
            // The tap must find the card ready to go: a box that outlived its tap would be met
            // again by the loop and counted twice.
            Wait(1);
            TapAt(kOnTheCard);
        }
        if (TopBox<CVQBoxGetCard>()) Tap("确定");
        return shown;
    }
};

TEST_F(RecruitTest, DrawsForFreeAndPaysWhileThatCoolsDown) {
    Open(100);
    EXPECT_THAT(ShownTexts(Cell(kRecruitCommon)), testing::IsSupersetOf({"免费5次（已用0）", "可得1、2、3星"}));
    EXPECT_THAT(ShownTexts(Cell(kRecruitLegendary)), Contains("可得3、4、5星"));

    Tap({tag::kOnce}, Cell(kRecruitCommon));
    EXPECT_EQ(LookAtCards(), 1);
    EXPECT_EQ(GetUserInfo().gold, 100);
    EXPECT_EQ(Newest().row.star, 2) << "the first has the promised star";
    EXPECT_THAT(ShownTexts(Cell(kRecruitCommon)), testing::IsSupersetOf({"可得1、2、3星", "十连必得"}));

    // The free draw is used up, so this one costs 10 and takes the gold from 100 to 90.
    Tap({tag::kOnce}, Cell(kRecruitCommon));
    EXPECT_EQ(LookAtCards(), 1);
    EXPECT_EQ(GetUserInfo().gold, 90);

    // A free draw comes back after 600 seconds. Setting the clock 65 seconds before that leaves 1
    // minute and 5 seconds on the label, and skipping those 65 seconds lands on the end of the
    // wait.
    SetClock(GetUserInfo().recruits.last_free_time[0] + 600 - 65);
    Step(0);
    EXPECT_THAT(ShownTexts(Cell(kRecruitCommon)), Contains("00:01:05后免费"));
    SkipTime(65);
    Step();
    EXPECT_THAT(ShownTexts(Cell(kRecruitCommon)), Contains("免费4次（已用1）"));
    ExpectMirrorMatchesServer();
}

TEST_F(RecruitTest, DrawsTenAndClaimsTheGaugesRewards) {
    // Exactly the price of ten legendary draws, so any gold seen after the claim comes from the
    // rewards.
    Open(2400);
    EXPECT_FALSE(ClaimButton()->isEnabled());
    Tap({tag::kTenTimes}, Cell(kRecruitLegendary));
    EXPECT_EQ(TopBox(), nullptr) << "a lucky card is announced first";
    EXPECT_EQ(LookAtCards(), 10);
    EXPECT_EQ(GetUserInfo().gold, 0);

    // 300 points fill the levels of 50 and 100, and three quarters of the next.
    EXPECT_FLOAT_EQ(Segment(1)->scaleX(), 1);
    // The first two levels take 150 of the 300 points; the other 150 against a need of 200 give
    // 0.75.
    EXPECT_FLOAT_EQ(Segment(2)->scaleX(), 0.75);
    EXPECT_FLOAT_EQ(Segment(3)->scaleX(), 0);
    EXPECT_FLOAT_EQ(ScreenRoot()->childByTag(tag::kMarker)->position().x, Segment(2)->boundingBox().right());

    // One tap claims both full levels, and the button goes off because no unclaimed full level is
    // left.
    Tap(ClaimButton());
    EXPECT_EQ(GetUserInfo().gold, 20 + 40);
    EXPECT_EQ(GetBackCard().GetMapData().size(), 3 + 10 + 2);
    EXPECT_FALSE(ClaimButton()->isEnabled());
    ExpectMirrorMatchesServer();
}

TEST_F(RecruitTest, ALevelThatNeedsNoPointsIsFull) {
    Login([](server::Player& role) {
        role.Info().recruit_level = 1;
        role.Info().recruit_points = 0;
    });
    // The tables are handed out as const, so the cast is needed to change a row in place. It
    // happens before the lodge opens, so that the gauge is built from a need of 0, where a plain
    // division of points by need has no answer.
    const_cast<VQData::RecruitGaugeRow*>(GetData().recruit_gauge->GetData(1))->points = 0;
    EnterLodge();
    EXPECT_FLOAT_EQ(Segment(1)->scaleX(), 1);
    EXPECT_FLOAT_EQ(Segment(2)->scaleX(), 0);
    EXPECT_FLOAT_EQ(ScreenRoot()->childByTag(tag::kMarker)->position().x, Segment(1)->boundingBox().right());
}

TEST_F(RecruitTest, OffersGoldWhenItIsShort) {
    // One short of the 800 that ten draws cost. The client finds this out itself, so no request
    // leaves it.
    Open(799);
    Tap({tag::kTenTimes}, Cell(kRecruitRare));
    EXPECT_TRUE(Shows("重金招募10次需要800元宝"));
    TapOk();
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
    EXPECT_THAT(Sent<MSG_CARD_ZM>(), IsEmpty());
}

TEST_F(RecruitTest, LeavesTheCheckOfGoldToTheServerDuringTheGuide) {
    // A task in the middle of the guide turns the client's own check off: the request goes out and
    // the server's refusal comes back as a text.
    Login([](server::Player& role) { role.Info().task_id = guide_task::kGoToTraining; });
    EnterLodge();
    Tap({tag::kTenTimes}, Cell(kRecruitLegendary));
    EXPECT_EQ(Sent<MSG_CARD_ZM>().size(), 1);
    EXPECT_TRUE(Shows(Text::kGoldShort));
    TapOk();
    EXPECT_EQ(TopBox(), nullptr);
    EXPECT_EQ(Screen(), ES_LODGE) << "the refusal is only told";

    Tap({tag::kOnce}, Cell(kRecruitLegendary));
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
}

class RecruitGuideTest : public RecruitTest {
protected:
    void OpenGuided() {
        Login([](server::Player& role) { role.Info().level = 4; });
        // The task is set before the lodge opens, so that the screen comes up with the guide
        // already pointing at the draw.
        SetTaskId(guide_task::kRecruit);
        EnterLodge();
    }
};

TEST_F(RecruitGuideTest, LeadsToTheFirstGrandDrawAndHome) {
    OpenGuided();
    EXPECT_TRUE(GuideTarget()->covers(Cell(kRecruitLegendary)->childByTag(tag::kOnce)->worldBox().center()));
    // Without an answer the loading box stays up, and the second tap falls into the time when the
    // request is still open.
    Silence(MsgId::kCardZm);
    TapGuide();
    TapGuide();
    EXPECT_EQ(Sent<MSG_CARD_ZM>().size(), 1) << "a double tap draws once";
    EXPECT_TRUE(TopBox<VQBox::CVQBoxLoading>());

    Silence(MsgId::kCardZm, false);
    Wait(3);
    // The unanswered request left the guide on its step, so the same tap is made again, this time
    // with an answer.
    TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kRecruited);
    WaitUntil([this] { return TopBox<CVQBoxGetCardAnim>(); });
    EXPECT_EQ(Newest().row.star, 5);
    TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kRecruited) << "the card is still turning";
    Wait(2);
    TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kGoHome);
    EXPECT_FALSE(TopBox());
    TapGuide();
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(GetTaskId(), guide_task::kGoToTraining);
    ExpectMirrorMatchesServer();
}

TEST_F(RecruitGuideTest, LeadsFromTheShopToTheEndOfTheGuide) {
    Login([](server::Player& role) {
        role.Info().level = 4;
        role.Info().task_id = guide_task::kGoToShop;
        roster::Field(role, {roster::kCompanion});
    });
    // Runs until the guide points at nothing. The limit turns a guide that never ends into a
    // failure instead of a hang.
    for (int taps = 0; GuideTarget(); ++taps) {
        ASSERT_LT(taps, 20) << "stuck at task " << GetTaskId();
        TapGuide();
        Wait(1);  // The shop slides out before the next screen comes.
    }
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
    EXPECT_EQ(Sent<MSG_CARD_ZM>().size(), 1);
    EXPECT_GT(GetTeamMemData(0)->level, 1);
    ExpectMirrorMatchesServer();
}

PICTURE_TEST(RecruitTest, Recruit) {
    Open(5000);
    Picture("recruit");
    Tap({tag::kOnce}, Cell(kRecruitRare));
    LookAtCards();
    Tap({tag::kTenTimes}, Cell(kRecruitLegendary));
    Picture("recruit-luck", 0.25f);
    LookAtCards();
    Picture("recruit-later");
}

TEST_F(RecruitGuideTest, LeadsHomeWhenTheAnswerToTheDrawWasLost) {
    OpenGuided();
    // The draw is still asked for, but the message that moves the task on is silenced, so the
    // session ends with the guide's progress unsettled. The second session must lead home without
    // drawing again.
    Silence(MsgId::kSetTaskId);
    TapGuide();
    Quit();
    Silence(MsgId::kSetTaskId, false);

    Login();
    TapGuide();
    TapGuide();
    WaitUntil([this] { return Screen() == ES_LODGE; });
    TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kGoToTraining);
    EXPECT_TRUE(Sent<MSG_CARD_ZM>().empty());
}

PICTURE_TEST(RecruitGuideTest, RecruitGuide) {
    OpenGuided();
    Picture("recruit-guide");
    TapGuide();
    Wait(4);
    TapGuide();
    Picture("recruit-guide-home");
}

}  // namespace
