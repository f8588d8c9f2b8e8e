/*
 * Plays the chapter screen as a player would, with taps on rows found by their titles, and checks
 * what is drawn, which messages went out and what the player's state became. As a rule a test sets
 * the role's progress and logs in, then enters the chapter, then acts. Receive puts in a reply
 * that the test makes up, to bring about cases at a chosen moment. Several tests end by comparing
 * the client's mirror with the server.
 */
#include "core/guide_task.h"
#include "data/level_tables.h"
#include "pve/adventure_fixture.h"
#include "state/back_card.h"
#include "state/back_gk_info.h"

namespace test {
namespace {

using namespace VQMSG;
using ChapterTest = AdventureTest;
using VQBox::EBOX_TYPE;

constexpr int kFight = 1001;
constexpr int kSweepOnce = 1002;
constexpr int kTalk = 1003;
constexpr int kSweepTen = 1004;
constexpr int kClaim = 1000;
constexpr int kProgress = 403;
// A child of the screen root that exists while the player may not leave: as long as it is there,
// the way back at {100, 1004} takes no tap.
constexpr int kDoor = 1;

TEST_F(ChapterTest, TalksFightsAndGoesOnPastTheBox) {
    LoginAt(0);
    EnterScenePveChapter(1);
    EXPECT_FALSE(Shows("竹桥追兵"));
    TapInRow("谷口遇袭", kTalk);
    EXPECT_TRUE(Sent<MSG_GK_FIGHT>().empty());
    HearOut();
    FightToTheEnd();
    EXPECT_TRUE(IsShown({206}, Row("谷口遇袭")));
    EXPECT_FALSE(IsShown({207}, Row("谷口遇袭")));

    TapInRow("竹桥追兵", kFight);
    FightToTheResult();
    EXPECT_TRUE(Shows("真气"));  // From the box.
    Tap("确定");
    Wait(2.5f);
    // No tap asks for the box. It is stage 2, between the two fights, and the client fetches it
    // once by itself on the way to stage 3.
    EXPECT_EQ(Sent<MSG_GET_GK_BOK>().size(), 1);
    EXPECT_EQ(ScreenRoot()->child<engine::Label>(kProgress)->text(), "2/6");
    EXPECT_TRUE(Shows("通关奖励"));
    EXPECT_EQ(GetUserInfo().stamina, 390);
    ExpectMirrorMatchesServer();
}

TEST_F(ChapterTest, ALossCostsStaminaAndWinsNothing) {
    Login([](server::Player& role) { Reach(role, 100); });
    EnterScenePveChapter(18);
    const _DBINFO before = GetUserInfo();
    TapInRow("墨池水车", kFight);
    FightToTheEnd();
    EXPECT_EQ(GetUserInfo().stage_id, 100);
    EXPECT_EQ(GetUserInfo().silver, before.silver);
    EXPECT_EQ(GetUserInfo().stamina, before.stamina - 5);
    EXPECT_TRUE(CanTap({100, 1004}, ScreenRoot()));
    ExpectMirrorMatchesServer();
}

TEST_F(ChapterTest, TheThirdStarAllowsSweeps) {
    LoginAt(1, 2);
    EnterScenePveChapter(1);
    EXPECT_FALSE(IsShown({100, kSweepOnce}, Row("谷口遇袭")));
    TapInRow("谷口遇袭", kFight);
    FightToTheEnd();

    TapInRow("谷口遇袭", kSweepOnce);
    WaitUntil([&] { return TopBoxIs(EBOX_TYPE::kShowReward); });
    AwaitRewards();
    // The fight and the single sweep draw on the same 30 for the day: 30 - 2 = 28.
    EXPECT_EQ(TextOf({404}, Row("谷口遇袭")), "28/30");

    TapInRow("谷口遇袭", kSweepTen);
    EXPECT_TRUE(IsShown({203}, Row("谷口遇袭")));
    // Without the VIP level set below, the tap for ten sends nothing: the 2 messages are the fight
    // and the single sweep, which uses the same message.
    EXPECT_EQ(Sent<MSG_GK_FIGHT>().size(), 2);

    RestartAndLogin([](server::Player& role) { role.GetRole().vip_level = 2; });
    EnterScenePveChapter(1);
    const int stamina = GetUserInfo().stamina;
    TapInRow("谷口遇袭", kSweepTen);
    Wait(0.5f);
    EXPECT_EQ(GetUserInfo().stamina, stamina - 50);
    AwaitRewards();
    // 28 - 10 = 18: what was used before the restart still counts after it.
    EXPECT_EQ(TextOf({404}, Row("谷口遇袭")), "18/30");
    ExpectMirrorMatchesServer();
}

TEST_F(ChapterTest, ASweepWithoutExperienceListsNoSilver) {
    LoginAt(3, 3);
    EnterScenePveChapter(1);
    Receive(MSG_GET_TANSUO_R{.silver = 777, .card_id = 1004201, .card_count = 1});
    // Waiting for the card's name first makes sure that the list is up; otherwise the check for
    // 777 would pass on a box that has not opened.
    WaitUntil([&] { return TopBox() && FindText("燕小霜", TopBox()); });
    EXPECT_FALSE(Shows("777"));
}

TEST_F(ChapterTest, SweepsEndWithTheAllowanceAndTheDailyLimit) {
    Login([](server::Player& role) {
        Reach(role, 3, 3);
        role.GetRole().vip_level = 2;  // Forty a day.
        // Uses up the 30 of this one stage, which disables its fight button along with both
        // sweeps.
        role.GetRole().stages[1].sweeps_today = 30;
        role.GetRole().stages[3].sweeps_today = 1;
    });
    EnterScenePveChapter(1);
    for (const int button : {kFight, kSweepOnce, kSweepTen}) EXPECT_FALSE(IsEnabled({100, button}, Row("谷口遇袭")));
    TapInRow("竹桥追兵", kSweepTen);
    // The day's sweeps count over all stages: 30 + 1 = 31, and ten more would make 41, over the 40
    // of VIP level 2. The client refuses this without sending a fight.
    EXPECT_TRUE(Shows(Text::kSweepsUsedUp, 2, 40, 31));
    EXPECT_TRUE(Sent<MSG_GK_FIGHT>().empty());
}

// The stage after this chapter has the number that marks the frame's box for a lack of silver.
TEST_F(ChapterTest, BothRewardsAndOnToTheNextChapter) {
    LoginAt(69, 3);
    const size_t cards = GetBackCard().GetMapData().size();
    EnterScenePveChapter(12);
    TapInRow("X1", kClaim);
    WaitUntil([&] { return TopBoxIs(EBOX_TYPE::kGetCardAnim); });
    TapAt({320, 500});
    // Declines to go on to the next chapter, because the second reward is still to be claimed in
    // the same row.
    TapCancel();

    EXPECT_TRUE(Shows("满星奖励"));
    TapInRow("X1", kClaim);
    WaitUntil([&] { return TopBoxIs(EBOX_TYPE::kGetCardAnim); });
    TapAt({320, 500});
    EXPECT_FALSE(TopBox());
    EXPECT_TRUE(Shows("已领取"));
    EXPECT_EQ(GetBackCard().GetMapData().size(), cards + 2);

    // Both rewards are gone by now, so a reply put in by hand raises the question about the next
    // chapter once more, this time for a yes.
    Receive(MSG_GK_REWARD_R{.stage_id = 70});
    TapAt({320, 500});
    TapOk();
    EXPECT_TRUE(Shows("第十三回"));
    EXPECT_FALSE(TopBox());
    ExpectMirrorMatchesServer();
}

TEST_F(ChapterTest, RefusalsRevealNothingAndLockNothing) {
    LoginAt(3);
    EnterScenePveChapter(1);
    Receive(MSG_GK_REWARD_R{.result = kRefused, .stage_id = 4});
    Receive(MSG_GET_SECTION_BREAK_REWARD_R{.result = kRefused, .card_id = 1004201});
    Wait(0.1f);
    EXPECT_FALSE(TopBox());

    // Only the server's role changes. The client still believes that fights are left and sends
    // one, which the server then refuses.
    WithRole([](server::Player& role) { role.GetRole().stages[3].fights_today = 30; });
    TapInRow("竹桥追兵", kFight);
    Wait(0.1f);
    EXPECT_FALSE(ScreenRoot()->childByTag(kDoor));
    Tap({100, 1004}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_PVE);
}

// However long the reply takes, the door waits for it.
TEST_F(ChapterTest, TheDoorWaitsForTheReplyOfTheFight) {
    LoginAt(3);
    EnterScenePveChapter(1);
    // Has to come before the tap, so that the server's own reply does not open the door ahead of
    // the one put in below.
    Silence(MsgId::kGkFight);
    TapInRow("竹桥追兵", kFight);
    Wait(30);
    EXPECT_TRUE(ScreenRoot()->childByTag(kDoor));
    EXPECT_FALSE(CanTap({100, 1004}, ScreenRoot()));

    Receive(MSG_GK_FIGHT_R{.result = kRefused});
    Wait(0.1f);
    EXPECT_FALSE(ScreenRoot()->childByTag(kDoor));
    Tap({100, 1004}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_PVE);
}

// The screen acts on the box's id: the server, which refused the box, refuses the stage after it as well.
TEST_F(ChapterTest, TheReplyOfABoxLeadsOnToTheNextStageWhateverItsResult) {
    LoginAt(1);
    EnterScenePveChapter(1);
    Receive(MSG_GET_GK_BOK_R{.result = kRefused, .stage_id = 2});
    // An ASSERT, because back() on an empty list is undefined. The stage asked for is the box's id
    // plus one: 2 + 1 = 3, although the player stands at 1.
    ASSERT_EQ(Sent<MSG_GK_FIGHT>().size(), 1);
    EXPECT_EQ(Sent<MSG_GK_FIGHT>().back().stage_id, 3);
    Wait(0.1f);
    EXPECT_FALSE(ScreenRoot()->childByTag(kDoor));
    EXPECT_EQ(GetUserInfo().stage_id, 1);
    Tap({100, 1004}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_PVE);
}

// Only the last stamina change of the fight that passes the chapter counts, and a small one is no gain.
TEST_F(ChapterTest, TheStaminaNoticeFollowsTheLastChangeOfTheFight) {
    for (const int last_change : {2, 12}) {
        SCOPED_TRACE(last_change);
        Login([](server::Player& role) {
            MakeStrong(role);
            Reach(role, 20);
            // Drops a record of stage 21 if there is one, so that both passes of the loop meet it
            // unplayed.
            role.GetRole().stages.erase(21);
        });
        const VQData::StageRow& last_stage = *GetData().stages->GetData(21);
        EnterScenePveChapter(last_stage.chapter_number);
        TapInRow(last_stage.name, kTalk);
        HearOut();
        FightToTheResult();
        Receive(MSG_POWER_R{.total = GetUserInfo().stamina + last_change});
        Tap("确定");
        Wait(2.5f);
        EXPECT_EQ(Shows(Text::kChapterStaminaGain, last_change), last_change > 4);
        // 10 is what passing this chapter yields when no other change follows; it must not be
        // announced in place of the last one.
        EXPECT_FALSE(Shows(Text::kChapterStaminaGain, 10));
        Quit();
    }
}

TEST_F(ChapterTest, ALackOfStaminaLeadsToItsPurchase) {
    Login([](server::Player& role) {
        Reach(role, 3);
        role.Info().stamina = 4;
        role.Info().gold = 500;
    });
    EnterScenePveChapter(1);
    TapInRow("竹桥追兵", kFight);
    EXPECT_FALSE(ScreenRoot()->childByTag(kDoor));
    TapOk();
    EXPECT_TRUE(TopBoxIs(EBOX_TYPE::kMessage));
    EXPECT_TRUE(Sent<MSG_GK_FIGHT>().empty());
}

TEST_F(ChapterTest, RepliesThatStillWaitReachTheModelOnLeaving) {
    LoginAt(0);
    EnterScenePveChapter(1);
    TapInRow("谷口遇袭", kTalk);
    HearOut();
    WaitUntil([&] { return FightBox() != nullptr; });
    Receive(MSG_UPDATE_GKID_R{.stage_id = 1});
    // Shows that the reply is really held back during the fight; without this the check after
    // leaving would prove nothing.
    ASSERT_EQ(GetUserInfo().stage_id, 0);

    EnterSceneMain();
    EXPECT_EQ(GetUserInfo().stage_id, 1);
    Receive(MSG_UPDATE_GKID_R{.stage_id = 3});
    EnterScenePveChapter(1);
    Wait(0.2f);
    EXPECT_EQ(GetUserInfo().stage_id, 3);
}

TEST_F(ChapterTest, AStarForARowOutOfViewLocksNothing) {
    LoginAt(3);
    EnterScenePveChapter(1);
    MSG_UPDATE_GKINFO_R update;
    // Stage 5 lies beyond the reached 3 and has no row in view, so the update finds nothing to
    // show its star on.
    update.list.Add({.id = 5});
    Receive(update);
    Tap({100, 1004}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_PVE);
}

TEST_F(ChapterTest, ALevelGainedInAFightOpensItsModuleAfterIt) {
    Login([](server::Player& role) {
        MakeStrong(role);
        Reach(role, 1);
        role.Info().level = 9;
        // One point below what level 9 needs, so that whatever experience the fight gives raises
        // the level.
        role.Info().exp = role.Tables().player_levels->GetData(9)->experience - 1;
    });
    EnterScenePveChapter(1);
    TapInRow("谷口遇袭", kFight);
    FightToTheResult();
    EXPECT_EQ(GetUserInfo().level, 10);
    EXPECT_EQ(TopBox(), FightBox());
    Tap("确定");
    EXPECT_TRUE(Shows(Text::kModuleOpened, "竞技场"));
}

// The prompt lies low, where the bottom bar is, but the talk is drawn over the bar and takes the tap.
TEST_F(ChapterTest, TheTalkGoesOnByATapOnItsPromptInTheGuideAndOutsideIt) {
    const auto hear_out_at_the_prompt = [&] {
        ASSERT_TRUE(TopBoxIs(EBOX_TYPE::kNpcDialog));
        // The bound makes a talk that no longer moves on fail instead of looping for ever. The
        // prompt is looked up afresh on each turn, as a tap may replace its node.
        for (int taps = 0; taps < 12 && TopBoxIs(EBOX_TYPE::kNpcDialog); ++taps) {
            engine::Node* prompt = FindText("点击屏幕继续", TopBox());
            ASSERT_TRUE(prompt);
            TapAt(prompt->worldBox().center());
        }
        EXPECT_FALSE(TopBoxIs(EBOX_TYPE::kNpcDialog));
    };
    GuideToTheFirstTalk();
    hear_out_at_the_prompt();

    RestartAndLogin([](server::Player& role) {
        role.Info().task_id = guide_task::kDone;
        Reach(role, 0);
    });
    EnterScenePveChapter(1);
    TapInRow("谷口遇袭", kTalk);
    hear_out_at_the_prompt();
}

// With the role as the guide's first leg leaves it: new, and one companion in the team.
TEST_F(ChapterTest, TheGuideLeadsThroughTheFirstChapterToChess) {
    Login([](server::Player& role) {
        role.Info().task_id = guide_task::kFirstStage;
        role.Info().team[0] = role.GetRole().cards.begin()->first;
    });
    const auto follow = [&](std::string_view covered_text = {}) {
        HurryUntil([&] { return GuideTarget() != nullptr; });
        Wait(0.6f);
        if (!covered_text.empty()) {
            const auto is_covered = [&](engine::Label* label) {
                return label->isShown() && label->text() == covered_text &&
                       GuideTarget()->worldBox().contains(label->worldBox().center());
            };
            EXPECT_TRUE(std::ranges::any_of(NodesOf<engine::Label>(), is_covered)) << covered_text;
        }
        TapGuide();
    };
    follow();
    follow("第一回");
    follow("交谈");
    HearOut();
    follow("自动");
    AwaitResult();
    follow("确定");
    follow("挑战");
    follow("自动");
    AwaitResult();
    follow("确定");
    // The reward is pointed at as soon as the result has gone, and its row comes in under the pointer.
    EXPECT_TRUE(GuideTarget());
    EXPECT_FALSE(IsShown({316}, ScreenRoot()));
    Wait(1.5f);
    follow("领取");
    Wait(2);
    TapAt({320, 500});
    follow();
    follow();
    EXPECT_EQ(Screen(), ES_PVE);
    // Stages 1 and 3 were fought, 2 is the box between them and 4 the reward: the chapter is
    // finished.
    EXPECT_EQ(GetUserInfo().stage_id, 4);
    EXPECT_EQ(GetUserInfo().level, 4);
    follow("五色棋局");
    EXPECT_EQ(Screen(), ES_CHESS_MAIN);
    ExpectMirrorMatchesServer();
}

}  // namespace
}  // namespace test
