// The boxes of the daily first recharge, and the grow-up gifts.
#include "data/activity_tables.h"
#include "data/book_tables.h"
#include "data/data_manager.h"
#include "events/activity_fixture.h"
#include "scenes/events/first_recharge_box.h"
#include "scenes/events/gift_detail_box.h"
#include "server/rules/first_recharge.h"
#include "state/back_grow_up_reward.h"
#include "state/player.h"
#include "ui/boxes/card_info_box.h"

namespace test {
namespace {

using namespace VQMSG;
using enum BoxStatus;

// Checks two pages of the hub, the daily first recharge and the grow-up gifts, by tapping them as
// a player would and reading node tags, texts and scales back. Each fixture adds helpers that turn
// a day, an index or a tag into nodes of the shown page, so a test must open that page first.
// Claims go through the server's rules, and `ExpectMirrorMatchesServer` then compares both sides.
// Other tests push replies at the client with `Receive`, which leaves the server's record as it
// was, so they leave that comparison out.
class FirstRechargeTest : public ActivityTest {
protected:
    // The clock moves on after each recharge, the last one too: after `RechargeOnDays(3)` three
    // days hold a recharge and the current, fourth day holds none.
    void RechargeOnDays(int days) {
        for (int day = 0; day < days; ++day) {
            WithRole(server::NoteRecharge);
            SkipTime(kDay);
        }
    }
    // Days count from 1 and stand five to a row, with the rows under tags 11 and up. Day 7 gives
    // 11 + 6 / 5 = 12 and 1 + 6 % 5 = 2, the second box of the second row.
    engine::Node* DayBox(int day) const {
        return Page()->childByTag(11 + (day - 1) / 5)->childByTag(1 + (day - 1) % 5);
    }
    // Counts from 0, unlike `DayBox`. The boxes share their parent with the progress bar, which
    // has tag 2, so they begin at tag 3.
    engine::Node* TotalBox(int index) const { return Page()->childByTag(21)->childByTag(3 + index); }
    void TapBox(engine::Node* box) { Tap(box->childByTag(1)->childByTag(1)); }
    // The claimed sign is asked first, so it decides if both signs are visible.
    static BoxStatus StatusOf(const engine::Node* box) {
        return box->childByTag(14)->isVisible()   ? kClaimed
               : box->childByTag(12)->isVisible() ? kClaimable
                                                  : kNotReached;
    }
    float Progress() const { return Page()->childByTag(21)->child<engine::ProgressTimer>(2)->percentage(); }
};

TEST_F(FirstRechargeTest, EachDayWithARechargeOpensABox) {
    Open("每日首充");
    RechargeOnDays(3);
    // Three of fifteen days make 20 percent.
    EXPECT_FLOAT_EQ(Progress(), 20);
    // The three day boxes, and the first total box, which three recharges open as well.
    EXPECT_EQ(GetPlayer().getMrscRewardNum(), 4);

    const int silver = GetUserInfo().silver;
    // The mark is checked before each claim, so it has to outlast the first three claims and go
    // out with the fourth.
    for (engine::Node* box : {DayBox(1), DayBox(2), DayBox(3), TotalBox(0)}) {
        EXPECT_TRUE(IsMarked("每日首充"));
        TapBox(box);
        Tap("确定");
        AwaitRewards();
        EXPECT_EQ(StatusOf(box), kClaimed);
    }
    EXPECT_FALSE(IsMarked("每日首充"));
    // The silver of all four boxes together.
    EXPECT_EQ(GetUserInfo().silver, silver + 10000);
    ExpectMirrorMatchesServer();

    // Day 4 has no recharge yet, so the same button leads to the shop instead of claiming.
    TapBox(DayBox(4));
    Tap("确定");
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
}

TEST_F(FirstRechargeTest, RefusalsAndNumbersThatNameNoBoxChangeNone) {
    Open("每日首充");
    MSG_S2C_REP_GET_MRSC_INFO boxes;
    // Day 1 has a box, while 0 and 16 lie just outside the fifteen days.
    for (const int times : {1, 0, 16}) boxes.list.Add({MrscBoxKind::kDay, times, kClaimable});
    boxes.list.Add({MrscBoxKind::kTotal, 4, kClaimable});
    boxes.list.Add({MrscBoxKind{2}, 3, kClaimable});
    Receive(boxes);
    // The number counts all five claimable entries of the list, also the four that name no box,
    // while the bar below moves by the one real day.
    EXPECT_EQ(GetPlayer().getMrscRewardNum(), 5);
    EXPECT_FLOAT_EQ(Progress(), 100.f / 15);
    // No total box stands for four recharges, so this reply must not turn one of its neighbours
    // into a claimed box.
    Receive(MSG_S2C_REP_GET_MRSC_REWARD{.kind = MrscBoxKind::kTotal, .times = 4});
    for (int index = 0; index < 4; ++index) EXPECT_EQ(StatusOf(TotalBox(index)), kNotReached);

    // The server knows of no recharge.
    TapBox(DayBox(1));
    // The pushed list alone made this box claimable, so the tap sends a real request and the
    // server refuses it.
    Tap("确定");
    EXPECT_TRUE(Shows("ERR_LIBAO_LEVEL_LESS"));
    EXPECT_EQ(StatusOf(DayBox(1)), kClaimable);
}

TEST_F(FirstRechargeTest, ATableWithoutDaysLeavesTheBarEmpty) {
    Open("每日首充");
    RechargeOnDays(1);
    // Without a bar that has moved, the zero at the end would prove nothing.
    ASSERT_GT(Progress(), 0);
    // Empties the table the client itself reads. The share of days then has nothing to be divided
    // by, and a NaN would fail the comparison with 0 below.
    const_cast<VQData::CDataMeiRiShouChong&>(*GetData().first_recharge_rewards).Release();
    MSG_S2C_REP_GET_MRSC_INFO boxes;
    boxes.list.Add({MrscBoxKind::kDay, 1, kClaimable});
    Receive(boxes);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(FirstRechargeTest, TheBoxDrawsItsRewardAtTheSizeOfItsKind) {
    Open("每日首充");
    // `index` is a day from 1 for the day boxes and a position from 0 for the total boxes, as
    // `DayBox` and `TotalBox` take them.
    const struct {
        bool total;
        int index;
        float icon;
    } cases[] = {{false, 1, 0.8f}, {false, 2, 0.75f}, {true, 0, 0.55f}, {true, 1, 0.8f}};
    for (const auto& [total, index, icon] : cases) {
        TapBox(total ? TotalBox(index) : DayBox(index));
        const std::vector<engine::Node*> parts = Find({600, 999}, TopBox())->children();
        ASSERT_EQ(parts.size(), 2);
        // The part with z-order 1 keeps 0.8 in each case; the other is the icon, whose scale
        // depends on the kind of reward.
        for (const engine::Node* part : parts) EXPECT_FLOAT_EQ(part->scaleX(), part->zOrder() == 1 ? 0.8f : icon);
        Tap("取消");
    }
}

PICTURE_TEST(FirstRechargeTest, FirstRecharge) {
    Open("每日首充");
    RechargeOnDays(7);
    // Leaves days 1 to 3 claimed and 4 to 7 claimable, so the picture holds all three states.
    for (const int day : {1, 2, 3}) Receive(MSG_S2C_REP_GET_MRSC_REWARD{.kind = MrscBoxKind::kDay, .times = day});
    Picture("activity-first-recharge");

    TapBox(TotalBox(1));
    Picture("first-recharge-box");
    Tap({600, 100, 1002}, TopBox());
    EXPECT_TRUE(TopBox<VQBox::CVQBoxCardInfo>());
    // Closes the card's box alone; the reward box below it is still there for the cancel button.
    TapAt({320, 60});
    Tap("取消");

    TapBox(TotalBox(2));
    Tap({600, 100, 1002}, TopBox());
    Picture("first-recharge-book");
    TapAt({320, 60});
    // The book's view must be gone while the reward box stays on top.
    EXPECT_FALSE(Find({12345}));
    EXPECT_TRUE(TopBox<VQBox::CVQBoxMrscReward>());
}

class GrowUpTest : public ActivityTest {
protected:
    void OpenAtLevel(int level) {
        Open("成长礼包", [level](server::Player& role) { role.Info().level = level; });
    }
    // Gives the texts in list order, for the rows in view. `back()` is therefore the end of the
    // whole list only after `ScrollToTheEnd`.
    std::vector<std::string> Column(int tag) const {
        std::vector<std::string> texts;
        for (engine::Node* label : FindAll({tag}, Page())) texts.push_back(static_cast<engine::Label*>(label)->text());
        return texts;
    }
    // A zero offset shows the bottom of the table, not its top.
    void ScrollToTheEnd() { NodesOf<VQUi::CVQTableView>(Page()).at(0)->setContentOffset({}); }
};

TEST_F(GrowUpTest, AClaimedGiftGoesToTheEndOfTheList) {
    OpenAtLevel(5);
    EXPECT_EQ(Column(303).at(0), "5/5");
    EXPECT_EQ(Column(305).at(0), "领取");
    EXPECT_EQ(Column(305).at(1), "不可领取");
    Tap("等级达到10级");
    // The detail of a gift out of reach still opens, but its claim button is off.
    EXPECT_FALSE(IsEnabled({100, 102}, TopBox()));
    Tap("取消");

    const int gold = GetUserInfo().gold;
    EXPECT_TRUE(IsMarked("成长礼包"));
    Tap("等级达到5级");
    EXPECT_THAT(ShownTexts(TopBox()), testing::IsSupersetOf({"银两×2000", "元宝×20"}));
    Tap({100, 102}, TopBox());
    AwaitRewards();
    EXPECT_EQ(GetUserInfo().gold, gold + 20);
    EXPECT_FALSE(IsMarked("成长礼包"));
    ScrollToTheEnd();
    EXPECT_EQ(Column(304).back(), "等级达到5级");
    EXPECT_EQ(Column(305).back(), "已领取");
    ExpectMirrorMatchesServer();
}

TEST_F(GrowUpTest, FightsWonMarkTheEntryBeforeItsPageIsMadeAndTheServerAgrees) {
    // Opens another page on purpose: the mark has to come from the player's state, since the
    // gifts' page does not exist yet.
    Open("酒家用膳", [](server::Player& role) {
        role.Info().stage_id = 3;
        // Fights 1 and 3 leave a gap, so two wins must be counted from the records and not read
        // off the highest number.
        for (const int fight : {1, 3}) role.GetRole().stages[fight] = {.id = fight};
    });
    EXPECT_TRUE(IsMarked("成长礼包"));
    Choose("成长礼包");
    Tap("通过2个关卡");
    Tap({100, 102}, TopBox());
    AwaitRewards();
    EXPECT_FALSE(IsMarked("成长礼包"));
}

TEST_F(GrowUpTest, ShowsWhatTheServerMeasuresAndDropsAGiftGrantedOutOfReach) {
    Open("成长礼包", [](server::Player& role) {
        role.Grant({.cards = {1004201, 1004201}});
        // Covers the cards the role already had as well as the two granted ones, which is why five
        // are counted below where three are needed.
        for (auto& [id, card] : role.GetRole().cards) card.level = 30;
        role.GetRole().feats.best_arena_rank = 120;
    });
    EXPECT_THAT(Column(304), testing::IsSupersetOf({"30级侠客达到3位", "竞技场进入前150名"}));
    // For the arena a smaller number is better, so 120 meets 150.
    EXPECT_THAT(Column(303), testing::IsSupersetOf({"5/3", "120/150"}));

    const VQBack::CBackGrowUpReward& gifts = GetPlayer().GetBackGrowUpReward();
    const int size = gifts.GetDataSize();
    // Gifts that can be claimed stand first, so their count is the index of the first one out of
    // reach.
    const int in_view = gifts.GetBoxIdByIndex(gifts.GetCanGetRewardCount());
    Receive(MSG_S2C_REP_GET_GROW_UP_REWARD{.reward_id = in_view, .result = kRefused});
    EXPECT_EQ(gifts.GetDataSize(), size);
    // Both ids are read before the loop starts; the first drop shifts the indexes behind it.
    for (const int id : {in_view, gifts.GetBoxIdByIndex(size - 1)}) {
        Receive(MSG_S2C_REP_GET_GROW_UP_REWARD{.reward_id = id});
        EXPECT_EQ(gifts.GetIndexByBoxId(id), -1);
    }
    EXPECT_EQ(gifts.GetDataSize(), size - 2);
}

TEST_F(GrowUpTest, TheDetailScalesOnlyTheBookPicture) {
    constexpr int kBook = 10010101;
    constexpr int kTenthLevelGift = 102;
    OpenAtLevel(5);
    // Changes the row in the loaded table, before the tap that opens the detail.
    auto& gift = const_cast<VQData::GrowUpRow&>(*GetData().grow_up_rewards->GetData(kTenthLevelGift));
    gift.rewards.book_id = kBook;
    gift.rewards.card_id = 1004201;
    Tap("等级达到10级");
    // A name that is not shown gives -1, which fails the comparison instead of following a null
    // label.
    const auto icon_scale = [this](std::string_view name) {
        const engine::Node* label = FindText(name, TopBox());
        return label ? label->parent()->childByTag(600)->children().at(0)->scaleX() : -1;
    };
    EXPECT_FLOAT_EQ(icon_scale(GetData().books->GetData(kBook)->name), 0.66f);
    for (const std::string_view other : {"燕小霜", "银两", "真气"}) EXPECT_FLOAT_EQ(icon_scale(other), 1) << other;
}

PICTURE_TEST(GrowUpTest, GrowUp) {
    // Level 12 is past the tenth-level gift, so its detail is pictured within reach, unlike at
    // level 5 above.
    OpenAtLevel(12);
    Picture("activity-grow-up");
    Tap("等级达到10级");
    Picture("grow-up-gift");
}

}  // namespace
}  // namespace test
