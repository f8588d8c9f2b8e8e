/*
 * Feeds cards, books, patches and items to the client's stores, partly as server messages and
 * partly by direct calls, and checks what is kept and in which order it is listed. The sorting and
 * filtering tests share one set of six cards, so their expected lists depend on its stars, levels
 * and ids. The game is started but nobody logs in, and user data such as the team or the meridian
 * level is written straight into the shared state. Other tests cover the month card's dates and
 * the stack of rewards.
 */
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "state/back_patch.h"
#include "state/player.h"
#include "state/sort_filter.h"
#include "support/game_test.h"

namespace VQBack {
namespace {

using namespace VQMSG;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Ids = std::vector<int>;

// Card templates, by their stars and sect.
constexpr int kSword1 = 1001101;
constexpr int kSword2 = 1001103;  // has the attack of kStaff3, and fewer hit points
constexpr int kSword3 = 1001201;
constexpr int kSword5 = 1001402;
constexpr int kStaff3 = 1002201;
constexpr int kPalm3 = 1003201;   // gains hit points beside kSword5
constexpr int kDummy2 = 1009102;  // costs the most, and can be neither combined nor broken through
constexpr int kBook1 = 10010101;
constexpr int kBook3 = 10010301;
// Has no row in the tables, so a record that uses it must not be kept.
constexpr int kUnknown = 42;

class Owned : public test::GameTest {
protected:
    void SetUp() override { Start(); }

    // Adding an id that is already there replaces the card; the loop over levels below relies on
    // it.
    static void AddCard(int id, int template_id, int level = 1) {
        GetBackCard().AddCard({.id = id, .template_id = template_id, .level = level});
    }
    // Cards 1 and 2 are twins and differ only by id, which shows how ties are settled. Card 3 has
    // the fewest stars but the second highest level, so ordering by star and by level give
    // different lists.
    static void AddSixCards() {
        AddCard(1, kSword3);
        AddCard(2, kSword3);
        AddCard(3, kSword1, 2);
        AddCard(4, kStaff3);
        AddCard(5, kSword5, 3);
        AddCard(6, kDummy2);
    }
    static Ids SortedCards(int code) {
        return CardFilter::GetCardByFilter(GetBackCard(), {}, static_cast<ESORT_TYPE>(code));
    }
};

TEST_F(Owned, OnlyRecordsWithAnIdAndARowAreKept) {
    CBackCard& cards = GetBackCard();
    MSG_CARD_ADD_R added;
    // Only 1 and 4 pass: the others have an unknown template, a zero id or a negative id.
    for (const auto& [id, kind] : {std::pair{1, kSword1}, {2, kUnknown}, {0, kSword1}, {-3, kSword1}, {4, kSword1}}) {
        added.list.Add({.id = id, .template_id = kind});
    }
    cards.OnRecvCardAddR(added);
    EXPECT_THAT(cards.GetMapData(), ElementsAre(Key(1), Key(4)));

    // An update replaces the whole record, row included. With an unknown template it removes the
    // card, as for 4, and with a new id it adds one, as for 7.
    cards.OnRecvCardUpdateR({.card = {.id = 1, .template_id = kSword5, .level = 9}});
    cards.OnRecvCardUpdateR({.card = {.id = 4, .template_id = kUnknown}});
    cards.OnRecvCardUpdateR({.card = {.id = 7, .template_id = kSword1}});
    ASSERT_THAT(cards.GetMapData(), ElementsAre(Key(1), Key(7)));
    EXPECT_EQ(cards.GetData(1)->level, 9);
    EXPECT_EQ(cards.GetData(1)->row.star, 5);
    // Returns how many cards were removed, so the repeated deletion gives 0.
    EXPECT_EQ(cards.OnRecvCardDelR({.id = 7}), 1);
    EXPECT_EQ(cards.OnRecvCardDelR({.id = 7}), 0);

    GetBackBook().OnRecvBookUpdateR({.book = {.id = 1, .template_id = kBook3}});
    EXPECT_EQ(GetBackBook().GetData(1)->row->quality, 3);
    GetBackBook().OnRecvBookUpdateR({.book = {.id = 1, .template_id = kUnknown}});
    EXPECT_THAT(GetBackBook().GetMapData(), IsEmpty());
}

TEST_F(Owned, ACountOfZeroRemovesAPatchButKeepsAnItem) {
    // The order matters: 0 has to arrive after 5, so that there is something to remove.
    for (const int count : {5, 0}) {
        GetBackPatch().OnRecvPatchUpdateR({.patch = {kSword1, count}});
        GetBackItem().OnRecvItemUpdateR({.item = {item_id::kBluePiece, count}});
        EXPECT_EQ(GetBackPatch().GetData(kSword1) != nullptr, count > 0);
        EXPECT_NE(GetBackItem().GetData(item_id::kBluePiece), nullptr);
        EXPECT_EQ(GetBackItem().GetBlueChess(), count);
    }
}

TEST_F(Owned, AMonthCardRunsThirtyDaysAndASeasonCardNinety) {
    MonthCard& card = GetUserInfo().month_card;
    EXPECT_FALSE(GetPlayer().IsCanGetMonthOrSeasonCard());
    GetBackItem().OnRecvItemUpdateR({.item = {item_id::kSeasonCard, 1}});
    EXPECT_EQ(card.type, MonthCardType::kSeason);
    // The day of purchase counts as the first: 20 days from 12 March, 30 in April, 31 in May and 9
    // in June make 90.
    EXPECT_EQ(card.end_date, 20250609);

    card.claim_date = 20250312;
    EXPECT_FALSE(GetPlayer().IsCanGetMonthOrSeasonCard());
    // A new card can be claimed on the same day, although today's claim was already noted for the
    // old one.
    GetBackItem().OnRecvItemUpdateR({.item = {item_id::kMonthCard, 1}});
    EXPECT_TRUE(GetPlayer().IsCanGetMonthOrSeasonCard());
    // Both cards took effect on arrival and were not stored as items.
    EXPECT_THAT(GetBackItem().GetMapData(), IsEmpty());

    // Day 12 + 29 of March is 10 April, the thirtieth day, which still counts at 23:00. The next
    // day nothing is due, so the month card has also replaced the season card's later end.
    SetClock(test::InMarch(12 + 29, 23));
    EXPECT_TRUE(GetPlayer().IsCanGetMonthOrSeasonCard());
    SetClock(test::InMarch(12 + 30, 1));
    EXPECT_FALSE(GetPlayer().IsCanGetMonthOrSeasonCard());
}

TEST_F(Owned, ACardsCostFollowsTheMeridians) {
    AddCard(1, kPalm3);
    const VQData::CardRow& row = *GetData().cards->GetData(kPalm3);
    // The owned card has its own cost, computed anew from the table's row at each level. Adding to
    // the previous cost instead would fail from the second round on.
    for (int level = 1; level <= GetData().meridians->GetSize(); ++level) {
        GetUserInfo().meridian_level = level;
        GetBackCard().UpdateCardForMeridiansUpgrade(level);
        EXPECT_EQ(GetBackCard().GetData(1)->row.leadership, GetData().formula->GetFightCardPower(row, level));
    }
    // The lowest int must still lead to a cost below the table's and not wrap round to a high one.
    GetBackCard().UpdateCardForMeridiansUpgrade(std::numeric_limits<int>::min());
    EXPECT_LT(GetBackCard().GetData(1)->row.leadership, row.leadership);
}

TEST_F(Owned, TellsWhichCardsGoTogether) {
    AddSixCards();
    const CBackCard& cards = GetBackCard();
    // An empty list is never the same, a single card always is. Cards 1, 2 and 4 share three stars
    // but not the template, and an id without a card, such as 0 or 99, makes both answers false.
    const struct {
        Ids ids;
        bool same_item;
        bool same_star;
    } cases[] = {{{}, false, false},     {{1}, true, true},      {{1, 2}, true, true},   {{1, 2, 4}, false, true},
                 {{1, 3}, false, false}, {{1, 0}, false, false}, {{99, 1}, false, false}};
    for (const auto& [ids, same_item, same_star] : cases) {
        EXPECT_EQ(cards.IsCardsSameItem(ids), same_item) << testing::PrintToString(ids);
        EXPECT_EQ(cards.IsCardsSameStar(ids), same_star) << testing::PrintToString(ids);
    }

    EXPECT_TRUE(cards.IsCardCanHc(3) && cards.IsCardBreakable(3));
    EXPECT_FALSE(cards.IsCardCanHc(6) || cards.IsCardCanHc(99) || cards.IsCardBreakable(99));
    // Replaces card 3 by one that has used up its breaks.
    GetBackCard().AddCard({.id = 3, .template_id = kSword1, .breaks = cards.GetData(3)->row.break_limit});
    EXPECT_FALSE(cards.IsCardBreakable(3));
}

TEST_F(Owned, EveryAscendingOrderIsTheReverseOfItsTwin) {
    AddSixCards();
    const std::pair<ESORT_TYPE, Ids> cases[] = {
        {kSortAttackDescending, {5, 1, 2, 4, 3, 6}}, {kSortHpDescending, {5, 4, 1, 2, 3, 6}},
        {kSortLevelDescending, {5, 3, 1, 2, 4, 6}},  {kSortStarDescending, {5, 1, 2, 4, 6, 3}},
        {kSortCostDescending, {6, 5, 1, 2, 4, 3}},
    };
    for (const auto& [descending, expected] : cases) {
        EXPECT_EQ(SortedCards(descending), expected) << descending;
        // Each ascending code is one below its descending twin. The reversal includes ties: cards
        // 1 and 2 come as 2, 1 when ascending.
        EXPECT_EQ(SortedCards(descending - 1), Ids(expected.rbegin(), expected.rend())) << descending - 1;
    }
    EXPECT_EQ(SortedCards(kSortDefault), SortedCards(kSortStarDescending));
    // Numbers that name no order fall back to rising ids.
    for (const int code : {0, -2, 11}) EXPECT_THAT(SortedCards(code), ElementsAre(1, 2, 3, 4, 5, 6));

    GetUserInfo().team = {4, -1, 3};
    // The order by level, 5, 3, 1, 2, 4, 6, is split into team and rest: 3, 4 and then 5, 1, 2, 6.
    // The places within the team do not count, and -1 matches no card.
    EXPECT_THAT(SortedCards(kSortTeamFirst), ElementsAre(3, 4, 5, 1, 2, 6));
}

TEST_F(Owned, TheOrderByHitPointsCountsTheFates) {
    AddCard(1, kPalm3);
    AddCard(2, kSword5);
    // A rival whose hit points are only just above.
    int level = 0;
    // Raises the rival one level at a time and stops at the first that beats card 1, so the lead
    // is smaller than what the fate adds.
    do {
        AddCard(3, kSword3, ++level);
    } while (GetCardHP(*GetBackCard().GetData(3)) <= GetCardHP(*GetBackCard().GetData(1)));

    EXPECT_THAT(SortedCards(kSortHpDescending), ElementsAre(2, 3, 1));
    // With kSword5 in the team, card 1 gets its extra hit points and overtakes the rival.
    GetUserInfo().team[0] = 2;
    EXPECT_THAT(SortedCards(kSortHpDescending), ElementsAre(2, 1, 3));
}

TEST_F(Owned, PatchesTemplatesAndBooksHaveOrdersOfTheirOwn) {
    Ids templates = {kStaff3, kSword2, kSword5};
    for (const int id : templates) GetBackPatch().AddPatch({id, 1});
    const auto patches = [](ESORT_TYPE type) { return PatchFilter::GetCardByFilter(GetBackPatch(), {}, type); };
    EXPECT_THAT(patches(kSortAttackDescending), ElementsAre(kSword5, kStaff3, kSword2));
    EXPECT_THAT(patches(kSortAttackAscending), ElementsAre(kSword2, kStaff3, kSword5));
    // A patch holds an id and a count but no level, so this order comes down to rising ids.
    EXPECT_THAT(patches(kSortLevelDescending), ElementsAre(kSword2, kSword5, kStaff3));

    // This sort is not stable, so the comparison itself has to settle the equal attack of kSword2
    // and kStaff3. Here kSword2 comes first, among the patches kStaff3 does.
    std::ranges::sort(templates, CDataCardsSort(kSortAttackDescending));
    EXPECT_THAT(templates, ElementsAre(kSword5, kSword2, kStaff3));

    GetBackBook().AddBook({.id = 1, .template_id = kBook1});
    GetBackBook().AddBook({.id = 2, .template_id = kBook3});
    // The default puts the higher quality first, while the star order, which works for cards,
    // leaves books by id.
    EXPECT_THAT(BookFilter::GetCardByFilter(GetBackBook(), {}, kSortDefault), ElementsAre(2, 1));
    EXPECT_THAT(BookFilter::GetCardByFilter(GetBackBook(), {}, kSortStarDescending), ElementsAre(1, 2));
    EXPECT_THAT(BookFilter::GetCardByStar(GetBackBook(), {1, 2}, {}, kSortDefault), ElementsAre(1));
}

TEST_F(Owned, FiltersByStarAndSectAndNeverListsWhatIsExcluded) {
    AddSixCards();
    // An empty set of stars or sects sets no limit, and the excluded numbers are card ids, not
    // templates.
    const auto filtered = [](const std::set<int>& stars, const std::set<int>& sects, const std::set<int>& excluded) {
        return CardFilter::GetCardByStarAndJob(GetBackCard(), stars, sects, excluded, kSortById);
    };
    EXPECT_THAT(filtered({3, 5}, {}, {}), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(filtered({}, {2}, {}), ElementsAre(4, 6));
    EXPECT_THAT(filtered({3}, {1}, {1}), ElementsAre(2));
    EXPECT_THAT(filtered({6}, {}, {}), IsEmpty());
}

TEST_F(Owned, RewardsAreShownNewestFirst) {
    VQObj::CObjPlayer& player = GetPlayer();
    const RewardList silver = {{RewardOrDrop::kSilver, 0, 100}};
    const RewardList card = {{RewardOrDrop::kCard, kSword1, 1}};
    player.AddReward(silver);
    player.AddReward(card);
    EXPECT_FALSE(player.IsRewardShowing());
    EXPECT_EQ(player.GetAndPopReward(), card);
    EXPECT_TRUE(player.IsHaveReward());
    EXPECT_EQ(player.GetAndPopReward(), silver);
    // Only IsHaveReward is called between the two readings of IsRewardShowing, yet the answer
    // changes, so these lines cannot be reordered.
    EXPECT_TRUE(player.IsRewardShowing());
    EXPECT_FALSE(player.IsHaveReward());
    EXPECT_FALSE(player.IsRewardShowing());
    EXPECT_EQ(player.GetAndPopReward(), std::nullopt);
}

}  // namespace
}  // namespace VQBack
