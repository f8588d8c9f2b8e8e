// Around the playback: the host's door and queues, the results, the guide, and how it all looks.
#include <set>

#include "battle/battle_test.h"
#include "core/guide_task.h"
#include "data/book_tables.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/stage_tables.h"
#include "scenes/dialogue/npc_dialog.h"
#include "state/back_vip.h"

namespace test {
namespace {

using testing::ElementsAre;

// These four tags name labels inside the result view; ResultText reads them, so the node behind
// each has to be an engine::Label.
constexpr int kExperience = 400;
constexpr int kSilver = 401;
constexpr int kOldRank = 403;
constexpr int kNewRank = 404;
// Two pieces of advice share the result of a loss, and one of them at a time may be visible.
constexpr int kFirstAdvice = 1111;
constexpr int kSecondAdvice = 1112;
constexpr int kDoor = 1;
constexpr int kCard = 1004201;

class ResultTest : public BattleTest {
protected:
    std::string ResultText(int label) const { return Result()->child<engine::Label>(label)->text(); }
    // Sparring puts its layer on the screen root at z-order 1000, so the door is looked for under
    // the last child alone. The root must have at least one child.
    bool IsDoorClosed() const { return ScreenRoot()->children().back()->childByTag(kDoor) != nullptr; }

    // One gain with a bit of everything. The items are two parallel arrays, ids first and counts
    // second. The id 0 in the second place ends the list, so the one inner energy after it must
    // not show: the win's list expects a single row of 300, not 301 and not a second row.
    static MSG_GET_DATA_R Spoils(GainKind kind = GainKind::kStageFight) {
        MSG_GET_DATA_R gain{.kind = kind, .exp = 40, .gold = 5};
        gain.items = {{item_id::kInnerEnergy, 0, item_id::kInnerEnergy}, {300, 0, 1}};
        gain.cards.Add(kCard);
        gain.books.Add(kBigBook);
        return gain;
    }
    // Walks up from stage 1 to the first with a win dialogue. Each row is read without a check, so
    // the ids must run without a gap up to that stage.
    static int StageWithWinDialogue() {
        int id = 1;
        while (GetData().stages->GetData(id)->win_dialogue_id == 0) ++id;
        return id;
    }
};

TEST_F(ResultTest, TheHostOpensTheBoxBehindTheDoorAndHoldsRepliesUntilTheStreamIsOver) {
    std::vector<std::string> events;
    // The hooks write down their calls in order, which is what the test compares below.
    Host(Kind::kAdventure, {.on_begin = [&] { events.push_back("begin"); },
                            .on_covered = [&] { events.push_back("covered"); },
                            .on_reply = [&](Frame) { events.push_back("reply"); }});
    // Take answers whether the host keeps a message for itself. Money is no part of a fight, so it
    // is left to the screen even in an adventure.
    EXPECT_FALSE(ring_->host.Take(MSG_MONEY_R{}));
    ring_->host.ShowCloseDoor();
    EXPECT_EQ(ScreenRoot()->children().back()->childByTag(kDoor)->zOrder(), 1);
    EXPECT_FALSE(CanTap({600, tag::kMenu, 1006}, FrameRoot()));
    Queue(MSG_FIGHT_END_R{});  // A stray.
    Queue(MSG_FIGHT_BEGIN_R{});
    Queue(MSG_FIGHT_END_R{});
    // The reply is held while the stream is still queued, and may reach on_reply only after the
    // door has opened.
    ring_->host.Hold(MSG_GK_FIGHT_R{});
    // The door opens about two seconds after it closes: 1.9 s is just before, with the fight begun
    // but its box still hidden, and 2.2 s is just after.
    Wait(1.9f);
    EXPECT_TRUE(IsDoorClosed());
    EXPECT_FALSE(Box().isVisible());
    EXPECT_THAT(events, ElementsAre("begin"));
    Wait(0.3f);
    EXPECT_FALSE(IsDoorClosed());
    EXPECT_THAT(events, ElementsAre("begin", "covered", "reply"));

    Tap("确定");
    // Sparring sets this flag when the host recognises the code by which the box reports its
    // closing.
    EXPECT_TRUE(ring_->closed);
    EXPECT_EQ(TopBox(), nullptr);
}

// An arena or a friend's fight may be refused without a word, and its door would hold every touch for good. A chapter
// or a tower answers each fight, and its door waits for that.
TEST_F(ResultTest, OnlyADoorThatMayHearNothingGoesByItself) {
    for (const Kind kind : {Kind::kAdventure, Kind::kArena, Kind::kFriend}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Host(kind);
        ring_->host.ShowCloseDoor();
        Wait(5.9f);
        EXPECT_TRUE(IsDoorClosed());
        // 5.9 s and then 6.1 s bracket the six seconds after which an unanswered door goes. The
        // further 30 s show that the adventure's door is not merely slower.
        Wait(0.2f);
        EXPECT_EQ(IsDoorClosed(), kind == Kind::kAdventure);
        Wait(30);
        EXPECT_EQ(IsDoorClosed(), kind == Kind::kAdventure);
    }
}

TEST_F(ResultTest, OnlyAnAdventureKeepsMoreThanTheStreamFromItsScreen) {
    for (const Kind kind : {Kind::kAdventure, Kind::kArena, Kind::kFriend}) {
        Host(kind);
        // The adventure keeps the gain for its own result. The other kinds have no use for it and
        // pass it on, and the two PVP replies go to the screen whatever the kind.
        EXPECT_EQ(ring_->host.Take(MSG_GET_DATA_R{}), kind == Kind::kAdventure);
        EXPECT_FALSE(ring_->host.Take(MSG_FIGHT_ADD_PVP_R{}));
        EXPECT_FALSE(ring_->host.Take(MSG_FIGHT_PVP_INFO_R{}));
    }
}

TEST_F(ResultTest, AWinListsTheRewardsOfTheFightsOwnRecords) {
    Host();
    ring_->host.SetStage({.silver = 700, .experience = 10});
    Open(1);
    // The same spoils under another kind. Were they counted too, the experience would read 80 and
    // the list would grow or double its counts.
    Queue(Spoils(GainKind::kMail));
    Queue(Spoils());
    Finish(kOwn);
    // The two numbers have different sources: silver is the stage's 700, while experience is the
    // 40 of the gain and not the stage's 10.
    EXPECT_EQ(ResultText(kSilver), "700");
    EXPECT_EQ(ResultText(kExperience), "40");
    const auto entry = [](const std::string& name, int count) {
        return GetLString(Text::kNameTimesCount, name, count);
    };
    auto* table = NodesOf<VQUi::CVQTableView>(Result()).at(0);
    // Four rows in a fixed order: cards, items, books and then gold. Experience and silver have
    // labels of their own and take no row.
    EXPECT_EQ(Box().numberOfCellsInTableView(*table), 4u);
    std::vector<std::string> listed;
    for (int index = 0; index < 4; ++index) listed.push_back(ShownTexts(table->cellAtIndex(index)).at(0));
    EXPECT_THAT(listed,
                ElementsAre(entry(GetData().cards->GetData(kCard)->name, 1),
                            entry(GetData().items->GetData(item_id::kInnerEnergy)->name, 300),
                            entry(GetData().books->GetData(kBigBook)->name, 1), entry(GetLString(Text::kGold), 5)));
    EXPECT_FALSE(CanTap(Button(tag::kAuto)));
}

// The list takes cells again as it scrolls. A cell shows its new reward in full, but for the frame of gold.
TEST_F(ResultTest, ARewardCellShowsItsKindWhateverItShowedBefore) {
    Host();
    Open(1);
    MSG_GET_DATA_R gain{.kind = GainKind::kStageFight, .gold = 5};
    // Four cards, two items, a book and the gold make eight rows: 0 to 3 are cards, 4 is the inner
    // energy, 5 the unknown item, 6 the book and 7 the gold.
    for (int card = 0; card < 4; ++card) gain.cards.Add(kCard);
    gain.items = {{item_id::kInnerEnergy, 999999}, {300, 2}};
    gain.books.Add(kBigBook);
    Queue(gain);
    Finish(kOwn);

    auto* table = NodesOf<VQUi::CVQTableView>(Result()).at(0);
    ASSERT_EQ(Box().numberOfCellsInTableView(*table), 8u);
    // The frames are nodes tagged 300 to 305, for the stars 1 to 6. If 303 is the visible one, the
    // answer is 303 - 299 = 4; with none visible it is 0.
    const auto frame_of = [&](int index) {
        int shown = 0;
        for (int frame = 300; frame <= 305; ++frame) {
            if (const engine::Node* node = Find({frame}, table->cellAtIndex(index)))
                shown = node->isVisible() ? frame - 299 : shown;
        }
        return shown;
    };
    const int star = GetData().cards->GetData(kCard)->star;
    EXPECT_EQ(frame_of(0), star);
    std::set<const engine::Node*> cards_cells;
    for (int index = 0; index < 4; ++index) cards_cells.insert(table->cellAtIndex(index));

    // Scrolling to the end makes the table hand the cards' cells to the last four rows. The
    // assertion on the next line proves that it did; with fresh cells the checks below would say
    // nothing about leftovers.
    table->setContentOffset(table->minContainerOffset());
    for (int index = 4; index < 8; ++index) ASSERT_TRUE(cards_cells.contains(table->cellAtIndex(index))) << index;
    EXPECT_EQ(frame_of(4), 0) << "goods have no frame";
    EXPECT_THAT(ShownTexts(table->cellAtIndex(5)), testing::IsEmpty()) << "an unknown item";
    // Node 600 holds the picture. An id without a row must also clear the card's picture that the
    // cell had before.
    EXPECT_EQ(Find({600}, table->cellAtIndex(5))->children().size(), 0u);
    EXPECT_EQ(frame_of(5), 0) << "an unknown item";
    EXPECT_EQ(frame_of(6), GetData().books->GetData(kBigBook)->quality);
    EXPECT_FLOAT_EQ(Find({600}, table->cellAtIndex(6))->children().at(0)->scaleX(), 0.66f);
    EXPECT_EQ(frame_of(7), star) << "gold keeps the frame";
    EXPECT_THAT(ShownTexts(table->cellAtIndex(7)),
                ElementsAre(GetLString(Text::kNameTimesCount, GetLString(Text::kGold), 5)));
}

TEST_F(ResultTest, ALossOrAnUnknownWinnerShowsNothingGainedAndOnePieceOfAdvice) {
    // The second value is neither side. It has to be treated as a loss, not as a win or as a fight
    // without end.
    for (EFIGHTER winner : {kEnemy, EFIGHTER{7}}) {
        Host();
        ring_->host.SetStage({.silver = 700, .experience = 10});
        Open(1);
        Queue(Spoils());
        Finish(winner);
        // Both labels must read 0, and the two texts are joined into one comparison. The stage's
        // 700 silver and the queued spoils are there to show that a loss ignores them.
        EXPECT_EQ(ResultText(kSilver) + ResultText(kExperience), "00");
        // Two booleans that differ mean that exactly one piece of advice is visible.
        EXPECT_NE(IsShown({kFirstAdvice}), IsShown({kSecondAdvice}));
        Tap("确定");
        EXPECT_TRUE(ring_->closed);
    }
}

TEST_F(ResultTest, AnArenaWinAsksForTheNewRank) {
    Host(Kind::kArena);
    // The server's own answer is kept out, so the ranks are just those the test hands in.
    Silence(MsgId::kFightAddPvp);
    Receive(MSG_FIGHT_ADD_PVP_R{.rank = 90});
    Open(1, 1);
    EXPECT_FALSE(Button(tag::kAuto)->isVisible());
    Finish(kOwn);
    Settle();
    EXPECT_EQ(Sent<MSG_FIGHT_ADD_PVP>().size(), 1u);
    // The request is out but its reply is not in, so the labels are still unfilled. ShowPvpResult
    // fills them once the new rank has come.
    EXPECT_EQ(ResultText(kOldRank), "0");
    Receive(MSG_FIGHT_ADD_PVP_R{.rank = 42});
    ring_->host.ShowPvpResult();
    EXPECT_EQ(ResultText(kOldRank) + ">" + ResultText(kNewRank), "90>42");

    // The rank outlives the box: the second fight starts from the 42 that the first one won. A
    // loss asks for nothing, so the count of requests stays at one and both labels show 42.
    Host(Kind::kArena);
    Open(1);
    Finish(kEnemy);
    EXPECT_EQ(ResultText(kOldRank) + ">" + ResultText(kNewRank), "42>42");
    EXPECT_EQ(Sent<MSG_FIGHT_ADD_PVP>().size(), 1u);
}

TEST_F(ResultTest, TheGuideLeadsThroughAutoTheFirstWinsDialogueAndTheResult) {
    Host();
    ring_->host.SetStage({.id = StageWithWinDialogue()});
    SetTaskId(guide_task::kFirstStage);
    SetTaskStep1(4);
    Open(0, 1);
    EXPECT_NE(Side(kEnemy).GetImage(), 0);
    EXPECT_TRUE(GuideTarget()->worldBox().contains(Button(tag::kAuto)->worldBox().center()));
    TapGuide();
    EXPECT_EQ(ring_->requests.back().Id(), MsgId::kFightAuto);
    // The tap on the guide does two things: it presses the auto button under it and moves the task
    // on.
    EXPECT_EQ(GetTaskId(), guide_task::kSecondStage);

    Finish(kOwn);
    ASSERT_NE(TopBox<CScenePve_NpcDialog>(), nullptr);
    EXPECT_EQ(GuideTarget(), nullptr);
    // Taps through the dialogue line by line and stops as soon as the fight's box is on top again.
    // The limit of 11 keeps a dialogue that never closes from hanging the test.
    for (int line = 0; line < 11 && TopBox() != &Box(); ++line) TapAt({320, 500});
    EXPECT_TRUE(GuideTarget()->worldBox().contains(Find({tag::kMenu, tag::kOk}, Result())->worldBox().center()));
    TapGuide();
    EXPECT_TRUE(ring_->closed);
    EXPECT_EQ(GetTaskStep1(), 7);
    ExpectMirrorMatchesServer();
}

// A tower's floor may have the number of a stage, whose opponent and first win's dialogue are not the floor's.
TEST_F(ResultTest, OnlyAStageShowsItsOpponentAndItsFirstWinsDialogue) {
    for (const bool tower : {false, true}) {
        SCOPED_TRACE(tower);
        Host();
        // The number is the same both times, so the tower flag alone makes the difference.
        ring_->host.SetStage({.id = StageWithWinDialogue(), .tower = tower});
        Open(1);
        EXPECT_EQ(Side(kEnemy).GetImage() != 0, !tower) << "the portrait of the stage's opponent";
        Finish(kOwn);
        EXPECT_EQ(TopBox<CScenePve_NpcDialog>() != nullptr, !tower);
    }
}

TEST_F(ResultTest, SkippingTheGuideEndsItInTheFightAndMovesItToTheShopOnTheResult) {
    Host();
    SetTaskId(guide_task::kSecondStage);
    SetTaskStep4(4);
    Open(1);
    Tap("跳过引导");
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
    EXPECT_TRUE(Field()->childByTag(2000)->isVisible()) << "the effect layer is no overlay";

    // The guide is set back by hand, as the first skip has already ended it. On the result the
    // same button leads to the shop's task instead of kDone.
    SetTaskId(guide_task::kChapterReward);
    SetTaskStep4(6);
    Finish(kOwn);
    // Clears the earlier reports, so that the one counted below is the report of the second skip.
    ForgetSent();
    Tap("跳过引导");
    EXPECT_EQ(GetTaskId(), guide_task::kGoToShop);
    EXPECT_EQ(GetTaskStep4(), 0);
    const std::vector<MSG_SET_TASK_ID> reported = Sent<MSG_SET_TASK_ID>();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].task_id, guide_task::kGoToShop);
    Tap("确定");
    ExpectMirrorMatchesServer();
}

PICTURE_TEST(ResultTest, Battle) {
    Host();
    GetBackVIP().SetVipLv(1);
    ring_->host.ShowCloseDoor();
    Picture("battle-door", 1.5f);
    ring_->Begin(7, 8, 4000);
    Drain();
    TapReady(0);
    Picture("battle-pick");
    Tap(Button(tag::kAuto));
    Picture("battle-countdown", 1);
}

PICTURE_TEST(ResultTest, Blows) {
    Open(4, 2);
    Queue(Blow(kOwn, 1, 2, 35));
    // Three pictures, 0.15 s apart, follow one blow from its start to its landing.
    for (int moment = 1; moment <= 3; ++moment) Picture(fmt::format("battle-blow-{}", moment), 0.15f);
    Drain();
    Queue(Listing<MSG_FIGHT_SKILL_R>(kBigBook, kEnemy, {0, 1, 2, 3}, -60));
    // The cut-in is a box of its own above the fight, so a change of the top box marks its
    // arrival.
    WaitUntil([&] { return TopBox() != &Box(); });
    Picture("battle-cut-in");
    WaitUntil([&] { return std::ranges::any_of(NodesOf<CSceneFight_FontShow>(), &engine::Node::isShown); });
    Picture("battle-skill", 0.2f);
}

// The price of a pick, a turn's gain, and a loss and a gain at once in leader points, while they fly.
PICTURE_TEST(ResultTest, LeaderPoints) {
    Open(2, 3);
    Touch(Middle(View(kOwn).GetCardInReady(0)));
    Picture("battle-leader-pick", 0.25f);
    Queue(NewTurn(kEnemy));
    Picture("battle-leader-turn", 0.35f);
    // Lets the numbers of the earlier changes fly off before the next ones start.
    Wait(1);
    // A loss and a gain of the same moment, beside one another.
    Queue(MSG_FIGHT_ADD_POWER_R{.side = kEnemy, .change = 8, .leader_points = kPoints + 8});
    // leader_points is the total after the change: the first message brings kPoints + 8, and 4
    // less leaves kPoints + 4.
    Queue(MSG_FIGHT_ADD_POWER_R{.side = kEnemy, .change = -4, .leader_points = kPoints + 4});
    Picture("battle-leader-both", 0.3f);
}

PICTURE_TEST(ResultTest, Results) {
    Host();
    SetTaskId(guide_task::kFirstStage);
    SetTaskStep1(4);
    ring_->host.SetStage({.silver = 1200});
    Open(2, 2);
    Picture("battle-guide");
    // Takes the guide off the screen, so that it does not lie over the picture of the win.
    Tap("跳过引导");
    Queue(Spoils());
    Finish(kOwn);
    Picture("battle-win");

    Host();
    Open(2, 2);
    Finish(kEnemy);
    Picture("battle-loss");

    Silence(MsgId::kFightAddPvp);
    for (EFIGHTER winner : {kOwn, kEnemy}) {
        Host(Kind::kArena);
        Receive(MSG_FIGHT_ADD_PVP_R{.rank = 186});
        Open(2, 2);
        Finish(winner);
        // A new rank comes only with a win, here from 186 to 142. The loss is shown with the rank
        // it began with.
        if (winner == kOwn) Receive(MSG_FIGHT_ADD_PVP_R{.rank = 142});
        ring_->host.ShowPvpResult();
        Picture(winner == kOwn ? "battle-arena-win" : "battle-arena-loss");
    }
}

}  // namespace
}  // namespace test
