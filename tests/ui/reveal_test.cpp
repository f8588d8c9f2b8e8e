/*
 * Plays the boxes that show what a player has gained, and the short effects that run over the
 * game. Time matters here: the tests step the game until a box closes itself, compare the seconds
 * with the expected length, and then read reports_ to see who was told. Rewards go into a box
 * before Show starts it, and rewards queued on the player in the meantime get boxes of their own.
 * A box that has nothing to show or cannot play must close as well, since one left on top would
 * block the game.
 */
#include "engine/assets.h"
#include "engine/director.h"
#include "state/player.h"
#include "ui/box_fixture.h"
#include "ui/boxes/effect_boxes.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/reward_box.h"
#include "ui/boxes/reward_node.h"
#include "ui/nodes/battle_card_node.h"
#include "ui/nodes/main_card_node.h"

namespace VQBox {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;
using VQScene::CVQBoxGetSkillAnim;
using VQScene::CVQShowRewardBox;
using Mode = CVQShowRewardBox::Mode;

class Reveal : public test::BoxFixture {
protected:
    // The result is weak because a box without rewards closes during Show and may be gone on
    // return. Mode and rewards must be set before Show, which starts the sequence.
    engine::Weak<CVQShowRewardBox> ShowRewards(const RewardList& rewards, Mode mode = Mode::kPlain) {
        const auto box = Open(CVQShowRewardBox::Create());
        // The 9 is a recognisable number that kEnergy hands back in its report, while the other
        // modes ignore it.
        box->SetMode(mode, 9);
        for (const RewardOrDrop& reward : rewards) box->AddReward(reward);
        box->Show();
        return box;
    }

    // How long the box takes to close by itself.
    float SecondsToClose(CVQBox* open_box) {
        const engine::Weak<CVQBox> box = open_box;
        int frames = 0;
        // Counts one check per call and stops when the box is destroyed or merely detached,
        // whichever is seen first.
        WaitUntil([&] { return ++frames, !box || !box->parent(); });
        // The first check is not a frame of waiting, so a box that is already closed gives 0
        // seconds.
        return (frames - 1) * kFrameSeconds;
    }

    const RewardList kEveryKind = {{RewardOrDrop::kSilver, 0, 12000},      {RewardOrDrop::kGold, 0, 60},
                                   {RewardOrDrop::kItem, kGoods, 2},       {RewardOrDrop::kPatch, kThreeStarCard, 5},
                                   {RewardOrDrop::kCard, kSixStarCard, 1}, {RewardOrDrop::kBook, kBook, 1},
                                   {RewardOrDrop::kAmount, 0, 40}};
    const std::vector<int> kCards = {kSixStarCard, kOneStarCard, 1001103, kThreeStarCard, 1001301,
                                     1001401,      1002403,      1003403, 1004201,        1009101};
};

TEST_F(Reveal, RewardsAppearInTurnLeaveInTurnAndThenTheBoxReports) {
    // Takes the silver, the gold and the item, which is enough to see an order and a middle line.
    const auto box = ShowRewards({kEveryKind.begin(), kEveryKind.begin() + 3});
    Wait(0.3f);
    EXPECT_THAT(ShownTexts(box), ElementsAre("12000"));
    Wait(0.2f);
    EXPECT_THAT(ShownTexts(box), ElementsAre("12000", "60"));
    Wait(0.4f);
    EXPECT_THAT(ShownTexts(box), ElementsAre("12000", "60", GetLString(Text::kNameTimesCount, "叫花鸡", 2)));
    // With three lines the second is the middle one, so the whole column is centred on the screen.
    EXPECT_NEAR(FindText("60", box)->worldBox().center().y, GetScreenCenter().y, 1);
    Wait(1);
    // By now 0.3 + 0.2 + 0.4 + 1 = 1.9 seconds have passed and one of the three lines has left.
    EXPECT_EQ(ShownTexts(box).size(), 2u);
    // Adds the 1.9 seconds already waited to the rest, which leaves about 0.16 seconds for the
    // last two lines.
    EXPECT_NEAR(1.9 + SecondsToClose(box), 2.06, 0.1);
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kRewardsShown, 0)));
}

TEST_F(Reveal, ARewardShowsItsFrameAndMarks) {
    auto* line = Add(VQShowRewardNode::createNode());
    line->ShowAppearAnimation();
    // Collects the tags of the visible parts. The set sorts them, so the expected tags are listed
    // in rising order. The same line is used for all rewards, so a part left visible by an earlier
    // one would show up as an extra tag.
    const auto shown_tags = [&](const RewardOrDrop& reward) {
        line->ShowReward(reward);
        std::set<int> tags;
        for (Node* part : Find({6000}, line)->children()) {
            if (part->isVisible() && part->tag() != Node::kNoTag) tags.insert(part->tag());
        }
        return tags;
    };
    // The patch and the card differ in their frame, 302 against 305, and in mark 602, which the
    // patch alone has.
    EXPECT_THAT(shown_tags({RewardOrDrop::kPatch, kThreeStarCard}), ElementsAre(302, 400, 601, 602));
    EXPECT_THAT(shown_tags({RewardOrDrop::kCard, kSixStarCard}), ElementsAre(305, 400, 601));
    EXPECT_THAT(shown_tags({RewardOrDrop::kItem, kGoods}), ElementsAre(400, 601));
    EXPECT_THAT(shown_tags({RewardOrDrop::kAmount}), ElementsAre(200, 300, 400));
    // An unknown id must hide everything, including the parts of the reward shown before it.
    for (auto type : {RewardOrDrop::kItem, RewardOrDrop::kPatch, RewardOrDrop::kBook, RewardOrDrop::Type(5)}) {
        EXPECT_THAT(shown_tags({type, kUnknownId}), IsEmpty()) << type;
    }
}

TEST_F(Reveal, TheModeChoosesTheReport) {
    // There are no rewards, so each box closes without a single frame being stepped. kEnergy
    // reports its 9, kArena reports 0 and kSilent adds nothing to the list.
    for (Mode mode : {Mode::kEnergy, Mode::kSilent, Mode::kArena}) ShowRewards({}, mode);
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kEnergyRewardShown, 9), Report(BoxCode::kArenaRewardShown, 0)));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Reveal, RewardsQueuedMeanwhileGetTheirOwnBoxesAndOnlyTheLastReports) {
    const auto first = ShowRewards({{RewardOrDrop::kGold, 0, 1}}, Mode::kEnergy);
    // Both rewards arrive while the first box is still open, so they wait in the player's queue.
    GetPlayer().AddReward({{RewardOrDrop::kGold, 0, 222}});
    GetPlayer().AddReward({{RewardOrDrop::kGold, 0, 333}});
    SecondsToClose(first);
    // The reward queued last is shown first, so 333 comes before 222.
    for (std::string_view count : {"333", "222"}) {
        EXPECT_THAT(ShownTexts(TopBox()), ElementsAre(count));
        SecondsToClose(TopBox());
    }
    // The first box was in kEnergy mode, but its own report does not appear. The single report
    // comes when the queue has run out.
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kRewardsShown, 0)));
    EXPECT_FALSE(GetPlayer().IsRewardShowing());
}

TEST_F(Reveal, AnEmptyQueueLeavesNoBoxInTheWay) {
    Open(VQScene::CVQShowRewardBox::Create())->ShowPlayerRewardListFisrt();
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Reveal, ALongColumnOfRewardsStaysOnTheScreen) {
    // Thirty lines are far more than the three that appear at ordinary spacing elsewhere, so the
    // first and last line are checked against the two screen edges.
    const auto box = ShowRewards(RewardList(30, {RewardOrDrop::kGold, 0, 5}));
    const std::vector<VQShowRewardNode*> lines = NodesOf<VQShowRewardNode>(box);
    EXPECT_LE(Find({6000}, lines.front())->worldBox().top(), GetDesignHeight());
    EXPECT_GE(Find({6000}, lines.back())->worldBox().bottom(), 0);
}

TEST_F(Reveal, CardsAreRevealedOneByOneAndThenListed) {
    // The 0 stands for no card and is skipped, which leaves three reveals for four entries.
    const auto list = Open(CVQBoxGetCard::Create(std::vector{kSixStarCard, 0, kOneStarCard, kThreeStarCard}, true));
    for (int card : {kSixStarCard, kOneStarCard, kThreeStarCard}) {
        ASSERT_NE(TopBox<CVQBoxGetCardAnim>(), nullptr);
        EXPECT_EQ(NodesOf<VQScene::CMainCardNode>(TopBox()).at(0)->userData(), card);
        Wait(kReadingSeconds);
        // Taps the place of the list's own button while a reveal lies over it. The reveal must
        // take the touch, or the list would close early and report.
        TapAt(Find({100, 1000}, list)->worldBox().center());
    }
    EXPECT_THAT(reports_, IsEmpty());
    EXPECT_EQ(NodesOf<VQScene::CBattleCardNode>(list).size(), 3u);
    // All three cards fit into one row of the table.
    EXPECT_EQ(NodesOf<engine::TableCell>(list).size(), 1u);
    Tap("确定");
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kClosed, 0)));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Reveal, InShowModeACardCannotBeDismissedBeforeItIsRevealed) {
    Open(CVQBoxGetCardAnim::Create(kSixStarCard))->SetShowMode(true);
    // This tap comes before the card has turned and must be ignored. The same tap one second later
    // closes the box and reports the card's id.
    TapAt(GetScreenCenter());
    EXPECT_THAT(reports_, IsEmpty());
    Wait(1);
    TapAt(GetScreenCenter());
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kClosed, kSixStarCard)));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Reveal, TheGridHidesEmptyAndUnknownSlotsAndScrolls) {
    // Five slots are given and the unknown one stays blank, so four names are left in their
    // original order.
    const auto grid = Open(CVQBoxGetItem::Create(std::vector{1, kUnknownId, 3, 4, kGoods}, RewardOrDrop::kItem));
    EXPECT_THAT(ShownTexts(NodesOf<VQUi::CVQTableView>(grid).at(0)),
                ElementsAre("木人桩", "铜人桩", "银人桩", "叫花鸡"));
    Tap("确定");
    EXPECT_EQ(TopBox(), nullptr);
    EXPECT_THAT(reports_, IsEmpty());

    std::vector<int> cards(11, kOneStarCard);
    cards.push_back(kSixStarCard);
    // Eleven equal cards push the twelfth out of view, so its name appears only after the drag.
    Open(CVQBoxGetItem::Create(cards, RewardOrDrop::kCard));
    EXPECT_FALSE(Shows("萧万壑"));
    Drag(GetScreenCenter(), {0, 150});
    EXPECT_TRUE(Shows("萧万壑"));
}

TEST_F(Reveal, EveryEffectRunsItsEndCallOnceAndCloses) {
    int ended = 0;
    const auto end = [&] { ++ended; };
    const std::string sheet = "data/scene/images/skills/player.plist";
    // A frame lasts 0.1 seconds, so one pass takes a tenth of a second for each frame of the
    // sheet.
    const float pass = 0.1f * engine::director().assets().animation(sheet).frames.size();
    // Even with repeat set, the box closes after a single pass.
    EXPECT_NEAR(SecondsToClose(Open(CVQBoxFrameAnim::Create(sheet, {.repeat = true, .on_end = end}))), pass, 0.05);
    // Two sheets play one after the other, and the 0.5 is added once to their two passes.
    EXPECT_NEAR(SecondsToClose(Open(CVQBoxFrameAnim::Create(std::vector{sheet, sheet}, end, 0.5f))), 2 * pass + 0.5,
                0.05);
    SecondsToClose(Open(CVQBoxBattleStar::Create(end)));
    // A battle waits 1.2 seconds for a cut-in.
    for (int book : {10010501, 10020501, 10030501, 10040501, kBook}) {
        EXPECT_LT(SecondsToClose(Open(CVQBoxGetSkillAnim::Create(book, kSixStarCard, end))), 1.2) << book;
    }
    // Two frame animations, one star effect and five cut-ins make 8 calls. A box that called twice
    // would raise the sum.
    EXPECT_EQ(ended, 8);
    EXPECT_EQ(CVQBoxGetSkillAnim::Create(kUnknownId, kSixStarCard, end), nullptr);

    for (int kind = 0; kind <= 5; ++kind) {
        // Kind 3 is given a card id and the other kinds an item id, yet all six flights take the
        // same 0.9 seconds.
        ItemMoveAnim(&GetScene(), EOBJECT_SORTTYPE(kind), kind == 3 ? kOneStarCard : kGoods);
        EXPECT_NEAR(SecondsToClose(TopBox()), 0.9, 0.05) << kind;
    }
}

TEST_F(Reveal, AnEffectThatCannotPlayDoesNotBlockTheGame) {
    ExpectMissing("nowhere.plist");
    ExpectMissing("timeline");
    bool ended = false;
    // The end call must run even though nothing could be drawn, because whoever waits for it would
    // otherwise wait for good.
    Open(CVQBoxFrameAnim::Create("nowhere.plist", {.on_end = [&] { ended = true; }}));
    // Kind 9 lies outside the 0 to 5 that can fly, and must leave no box on top after one step.
    ItemMoveAnim(&GetScene(), EOBJECT_SORTTYPE(9));
    Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(TopBox(), nullptr);
}

PICTURE_TEST(Reveal, RewardsAndEffects) {
    // Closes the box after its picture, so the next one is drawn without it. The reveal's first
    // picture calls Picture directly, which keeps the same box open for the second.
    const auto picture = [this](std::string_view name, float seconds) {
        Picture(name, seconds);
        TopBox()->exit();
    };
    ShowRewards(kEveryKind);
    picture("box-rewards", 2.75f);
    Open(CVQBoxGetCardAnim::Create(kSixStarCard));
    Picture("box-card-reveal-back", 0.4f);
    picture("box-card-reveal", 1);
    Open(CVQBoxGetCard::Create(kCards, false));
    picture("box-obtained-cards", 0.1f);
    Open(CVQBoxGetItem::Create(std::vector{10010101, 10010201, 10020501, 10030501, kBook}, RewardOrDrop::kBook));
    picture("box-obtained-books", 0.1f);
    Open(CVQBoxGetSkillAnim::Create(10010501, kSixStarCard, {}));
    picture("box-cut-in", 0.6f);
    ItemMoveAnim(&GetScene(), EOBJECT_SORTTYPE::kItem, kGoods);
    picture("box-flying-reward", 0.3f);
    Open(CVQBoxBattleStar::Create({}));
    picture("box-battle-stars", 1);
}

}  // namespace
}  // namespace VQBox
