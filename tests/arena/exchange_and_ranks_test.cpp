/*
 * Tests the arena's exchange of points for goods and its list of the hundred best by tapping
 * through the screens. The fixtures log in with a prepared role and open the screen in question.
 * Where a case needs a state that the server would not bring about, the test silences an answer or
 * feeds in a message with Receive.
 */
#include "arena_fixture.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "server/rules/arena.h"
#include "state/back_item.h"
#include "ui/boxes/obtained_boxes.h"

namespace test {
namespace {

using namespace VQMSG;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOwnPoints = 450;
// Tags of the marks in a row: 201, 202 and 203 belong to the first three places, 204 to the
// fourth.
constexpr int kFirstMedal = 201;
constexpr int kPlainMark = 204;

class ExchangeTest : public ArenaTest {
protected:
    // The edit replaces the default MakeChampion, so the role is just old enough for the arena and
    // has the given points granted on top.
    void OpenExchange(int points) {
        OpenMatch([points](server::Player& role) {
            MakeNovice(role);
            server::GrantArenaPoints(role, points);
        });
        Tap({tag::kExchangeTab}, ScreenRoot());
    }
};

class RankListTest : public ArenaTest {
protected:
    void OpenRankList() {
        OpenMatch();
        Tap({tag::kStanding, tag::kRankList});
    }
};

TEST_F(ExchangeTest, PointsBuyGoods) {
    // The second row costs 150 points, so 149 is one short and the single point granted below
    // enables its button.
    OpenExchange(149);
    EXPECT_TRUE(IsEnabled({tag::kButton}, Rows()[0]));
    EXPECT_FALSE(IsEnabled({tag::kButton}, Rows()[1]));
    WithRole([](server::Player& role) { server::GrantArenaPoints(role, 1); });
    EXPECT_TRUE(IsEnabled({tag::kButton}, Rows()[1]));

    const int gold = GetUserInfo().gold;
    Tap({tag::kButton}, Rows()[0]);
    EXPECT_TRUE(Shows(Text::kExchangeDone));
    // The first row costs 100 of the 150 points.
    EXPECT_EQ(TextOf({kOwnPoints}), "50");
    EXPECT_NE(GetBackItem().GetData(item_id::kRefreshPill), nullptr);
    EXPECT_EQ(GetUserInfo().gold, gold);
    TapOk();
    ExpectMirrorMatchesServer();

    // The client believes in points that the server does not know.
    WaitUntil([&] { return TopBox() == nullptr; });
    // With 500 points the client enables the button, but the server still counts 50 and refuses a
    // price of 100.
    Receive(MSG_PVP_JIFEN_R{.points = 500});
    Tap({tag::kButton}, Rows()[0]);
    EXPECT_TRUE(Shows(Text::kExchangeRefused));
    Receive(MSG_PVP_JIFEN_R{.points = -5});
    EXPECT_EQ(TextOf({kOwnPoints}), "0");
}

TEST_F(ExchangeTest, TheSummonsShowsItsCardAndNoMessage) {
    OpenExchange(3000);
    // Rows() finds only the rows in view, so the last goods have to be scrolled in before they can
    // be tapped.
    ScrollToEnd();
    Tap({tag::kButton}, Rows().back());
    EXPECT_NE(TopBox<VQBox::CVQBoxGetCard>(), nullptr);
    EXPECT_FALSE(Shows(Text::kExchangeDone));
    ExpectMirrorMatchesServer();
}

TEST_F(ExchangeTest, TakesUpItsGoodsAnewWheneverTheListCountsThem) {
    OpenExchange(3000);
    const std::vector<const VQData::ItemRow*> before = GetData().items->GetPointsData();
    ASSERT_GE(before.size(), 2);
    EXPECT_EQ(Column(tag::kName).at(0), before[0]->name);
    // Without a price in points the first row drops out of the goods and the second takes its
    // place. The purchase must then name the goods now shown, not those that stood there before.
    const_cast<VQData::ItemRow*>(before[0])->points_price = 0;
    NodesOf<VQUi::CVQTableView>(ScreenRoot()).at(0)->reloadData();
    EXPECT_EQ(Column(tag::kName).at(0), before[1]->name);
    Silence(MsgId::kItemBuy);
    Tap({tag::kButton}, Rows()[0]);
    EXPECT_EQ(Sent<MSG_ITEM_BUY>().at(0).item_id, before[1]->id);
}

// A purchase names only its goods, so the server could not tell which price was meant.
TEST_F(ExchangeTest, ItsGoodsHaveNoOtherPrice) {
    Start();
    for (const VQData::ItemRow* goods : GetData().items->GetPointsData()) {
        EXPECT_EQ(goods->gold_price + goods->silver_price, 0) << goods->name;
    }
}

TEST_F(RankListTest, ListsTheHundredBestAndLeadsBack) {
    OpenRankList();
    EXPECT_EQ(ScreenRoot()->child<engine::Label>(tag::kName)->text(), kRoleName);
    EXPECT_EQ(ScreenRoot()->child<engine::Label>(tag::kRank)->text(), "201");
    // Places 0 to 3 show the marks 201 to 204, one each. The rank in figures appears only with the
    // last of them.
    for (int place = 0; place < 4; ++place) {
        for (int mark = kFirstMedal; mark <= kPlainMark; ++mark) {
            EXPECT_EQ(IsShown({mark}, Rows()[place]), mark == kFirstMedal + place);
        }
        EXPECT_EQ(IsShown({tag::kRank}, Rows()[place]), place == 3);
    }
    ScrollToEnd();
    EXPECT_EQ(Column(tag::kRank).back(), "100");
    // Names come in messages of their own, so an empty one would mean that this row had not
    // received its player.
    EXPECT_NE(Column(tag::kName).back(), "");

    Tap({1000});
    EXPECT_EQ(Screen(), ES_ATHLETICS_JHPW_PWS);
}

TEST_F(RankListTest, TakesOnlyThePlayersOfTheKeptRanking) {
    Silence(MsgId::kFightGetRank);
    OpenRankList();
    // Player 9 comes before there is a ranking and is not kept, so his name is still empty once
    // the ranking lists him. Player 10 comes after it but is not in it, and adds no row.
    Receive(MSG_FIGHT_RANK_PLAYER_R{.id = 9, .name = "早到"});
    MSG_FIGHT_GET_RANK_R ranking;
    ranking.entries.Add({.id = 9, .rank = 1});
    ranking.entries.Add({.id = RoleId(), .rank = 7});
    Receive(ranking);
    Receive(MSG_FIGHT_RANK_PLAYER_R{.id = RoleId(), .name = "本人"});
    Receive(MSG_FIGHT_RANK_PLAYER_R{.id = 10, .name = "外人"});
    EXPECT_THAT(Column(tag::kName), ElementsAre("", "本人"));
    EXPECT_FALSE(IsEnabled({tag::kButton}, Rows()[1]));

    // Both entries are still in the message, yet a negative count has to give an empty list.
    ranking.entries.count = -1;
    Receive(ranking);
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(RankListTest, ItsHiddenButtonStartsAFight) {
    OpenRankList();
    // The button is hidden, so it is activated directly and not tapped.
    Rows()[0]->child<engine::Button>(tag::kButton)->activate();
    WatchFight();
    Tap("确定");
    EXPECT_EQ(TopBox(), nullptr);
    // The fight counts for the day whether it was won or lost, and WatchFight too waits for a
    // result of either kind.
    EXPECT_EQ(GetUserInfo().arena.fights_today, 1);
}

PICTURE_TEST(ExchangeTest, Exchange) {
    // 180 points cover either of the first two rows, at 100 and 150. The purchase leaves 80, so
    // the second picture shows both out of reach.
    OpenExchange(180);
    Picture("arena-exchange");
    Tap({tag::kButton}, Rows()[0]);
    Picture("arena-exchanged");
}

PICTURE_TEST(RankListTest, RankList) {
    OpenRankList();
    Picture("arena-ranks");
}

}  // namespace
}  // namespace test
