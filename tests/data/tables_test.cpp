/*
 * Loads small hand-written tables with the real loader and checks which rows a table keeps or
 * refuses, what it converts while loading, and what its lookups answer for ids and positions
 * inside and outside their range. Cells are known only by their place in the row, so the row
 * builders and the zero padding must match the column order of the table class. Tests that need
 * real cards, books or items share the shipped tables, which are loaded once and only read.
 */
#include <climits>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/activity_tables.h"
#include "data/arena_tables.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/chess_tables.h"
#include "data/dialogue_tables.h"
#include "data/hero_tables.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/table_files.h"
#include "data/text_tables.h"
#include "data/travel_tables.h"

namespace {

using namespace VQData;
using test::LoadRows;
using test::Zeros;
using testing::ElementsAre;
using testing::IsEmpty;

// The type stands before the id, so swapped arguments still give a readable row.
std::string Stage(int chapter, int type, int id) {
    return fmt::format("0,{},t,{},{},name,0,0,0,0,0,t,t,0,0,0,0,0,0\n", chapter, type, id);
}

std::string Chapter(int number, int type) {
    return fmt::format("0,0,{},{},0,a,b,c,d,e,0,0,0,0,0,0,0,0\n", number, type);
}

// The last number must agree with the 5 in the middle of the row: a total of 5 loads, a total of 6
// is refused. The -3 is the throw that leads backward.
std::string Place(int id, int last_throw_weight, int total) {
    return fmt::format("0,{},p,0,1,0,2,{},-3,5,1,2,{}{},0,0,0,0\n", id, last_throw_weight, Zeros(36), total);
}

// Each point built here carries the same effect value, 10, so a sum over the first n points is 10
// x n.
std::string Meridian(int group, int id, int book_slots) {
    return fmt::format("0,{},g,n,{},1,10,{}{},0,0,0,0,0\n", group, id, Zeros(7), book_slots);
}

TEST(LoadPattern, AnUnreadableRowEndsTheTableWithoutFailingIt) {
    CDataCardPatch table;
    ASSERT_TRUE(LoadRows(table, "1,1,5\n\n2,2,10\n3,3,x\n4,4,30\n"));
    EXPECT_EQ(table.GetSize(), 2);
    EXPECT_EQ(table.GetData(2)->shards, 10);
    EXPECT_EQ(table.GetData(3), nullptr);
    EXPECT_EQ(table.UnreadLine(), 8);

    ASSERT_TRUE(LoadRows(table, ""));
    EXPECT_EQ(table.GetSize(), 0);
    // Zero means that no row was left unread.
    EXPECT_EQ(table.UnreadLine(), 0);
    EXPECT_FALSE(test::LoadBytes(table, "a\r\nb\r\nc\r\nd")) << "the fourth header line is not complete";
}

TEST(LoadPattern, EachTableHoldsItsRowsToItsRules) {
    // The rows in `sound` must load and each text in `refused` must not. An empty text among the
    // refused means that the table may not be without rows.
    struct Case {
        std::shared_ptr<Table> table;
        std::string sound;
        std::vector<std::string> refused;
    };
    const std::string combine_end = ",0,0,0,0,0,0\n";
    const std::string robot = "0,1,t,Ann,1,1,1,1,1,1,1\n";
    const std::string line = "0,0,1,4,0,0,0,0,0,0,t\n";
    // The rules differ from table to table. Player, hero and card levels start at 1 and hero
    // levels may not skip from 1 to 3, while CDataLevelEN starts at 0. Ids may not repeat in the
    // shard, chess reward and robot tables, and robots may not share a name even in another case,
    // as Ann and aNN do.
    const Case cases[] = {
        {std::make_shared<CDataCardPatch>(), "0,1,5\n0,2,5\n", {"0,1,5\n0,1,5\n"}},
        {std::make_shared<CDataLevelUser>(), "0,1,1,1,1,1,1\n", {"", "0,2,1,1,1,1,1\n"}},
        {std::make_shared<CDataLevelHero>(), "0,1,1,1\n", {"", "0,1,1,1\n0,3,1,1\n"}},
        {std::make_shared<CDataLevelCards>(), "0,1,1,1,1,1,1,1\n", {"", "0,0,1,1,1,1,1,1\n"}},
        {std::make_shared<CDataLevelEN>(), "0,0,1,1,1\n", {"", "0,1,1,1,1\n"}},
        {std::make_shared<CDataFactorCard>(),
         "0,1,1,1,1,1,9,1,1\n0,2,1,1,1,1,9,1,1\n",
         {"0,1,1,1,1,1,0,1,1\n", "0,1,1,1,1,1,9,1,1\n0,2,1,1,1,1,8,1,1\n"}},
        {std::make_shared<CDataMeridians>(), Meridian(1, 1, 0), {"", Meridian(1, 2, 0), Meridian(1, INT_MIN, 0)}},
        {std::make_shared<CDataCombinCard>(),
         "0,2,0,0,1,1,9999,0,0,0,0" + combine_end,
         {"0,3,0,0,1,1,9999,0,0,0,0" + combine_end, "0,2,0,0,1,0,9999,0,0,0,0" + combine_end}},
        {std::make_shared<CDataFightMap>(), Stage(1, 7, 1), {"", Stage(1, 6, 1), Stage(1, 3, 2)}},
        {std::make_shared<CDataTravelNode>(),
         Place(0, 10000, 5),
         {"", Place(0, 9000, 5), Place(1, 10000, 5), Place(0, 10000, 6)}},
        {std::make_shared<CDataTravel>(), "0,t,1,2,3,0,0,0,0,0\n", {"", "0,t,1,2,3\n"}},
        {std::make_shared<CDataGKTanSuo>(), "0,5,0,0,1,0,0,0,", {"", "0,5,0,0,1,0,0"}},
        {std::make_shared<CDataPKInfo>(),
         "0,0,0,1:0:0,1:0:0,1:0:0,1:0:0," + Zeros(8),
         {"0,0,0,1:0:0,1:0:0,1:0:0,1:0," + Zeros(8)}},
        {std::make_shared<CDataPKJiFen>(), "0,1,5\n", {"", "0,2,5\n"}},
        {std::make_shared<CDataTowerTitle>(), "0,1,0,t,1,1,1,1\n", {""}},
        {std::make_shared<CDataChessReward>(), line + "0,0,2,4,0,0,0,0,0,0,t\n", {line + line}},
        {std::make_shared<CDataRobot>(),
         robot + "0,2,t,Bob,1,1,1,1,1,1,1\n",
         {robot + "0,2,t,aNN,1,1,1,1,1,1,1\n", robot + "0,1,t,Bob,1,1,1,1,1,1,1\n"}},
    };
    for (const auto& [table, sound, refused] : cases) {
        SCOPED_TRACE(table->FileName());
        EXPECT_TRUE(LoadRows(*table, sound));
        // The same table object takes one load after another. The loading helper releases it
        // first, so rows of an earlier load cannot be what gets the next one refused.
        for (const std::string& rows : refused) EXPECT_FALSE(LoadRows(*table, rows)) << rows;
    }
}

TEST(LoadPattern, AGroupThatEndsEarlyKeepsItsRow) {
    CDataLevelCards levels;
    ASSERT_TRUE(LoadRows(levels, "0,1,10,20,x\n"));
    // The x stops the group of six after two values; the others stay 0 and the level itself is
    // kept. In a cell outside such a group an x would end the table.
    EXPECT_THAT(levels.GetData(1)->experience, ElementsAre(10, 20, 0, 0, 0, 0));

    CDataGift gifts;
    // The cell before the cards claims 2147483647 of them, so the cells that are really there have
    // to set the limit. The pair 7,1 is complete; the 8 has no second number and is left out.
    ASSERT_TRUE(LoadRows(gifts, "0,1,old,0,0,0,0,0,0,\n0,1,new,0,0,0,0,0,2147483647,7,1,8,"));
    EXPECT_EQ(gifts.GetData(1)->name, "new") << "of two gifts with one id the later stays";
    EXPECT_THAT(gifts.GetData(1)->items, IsEmpty());
    ASSERT_EQ(gifts.GetData(1)->cards.size(), 1);
    EXPECT_EQ(gifts.GetData(1)->cards[0].id, 7);
}

TEST(TextTables, AMissingTextSaysSoAndBrokenGbkIsEmpty) {
    CDataLanguage language;
    // The broken bytes are joined on after TableFile, because its conversion to GBK takes UTF-8
    // text. That row therefore brings its own CR LF.
    ASSERT_TRUE(test::LoadBytes(language, test::TableFile("0,1,墨锋,Inkblade\n") + "0,2,\xff\xff,broken\r\n"));
    EXPECT_EQ(language.GetData(1).text, "墨锋");
    // A text that cannot be decoded still has its row, so it reads as empty and not as missing.
    EXPECT_EQ(language.GetData(2).text, "");
    EXPECT_EQ(language.GetData(77).text, "can not found string !!!,77");
    language.ReleaseData(1);
    EXPECT_EQ(language.GetData(1).text, "can not found string !!!,1");
}

TEST(TextTables, ANameNeedsASurnameAndAGivenNameOfThatSex) {
    CDataUserName names;
    // With one surname and one given name the random draw has a single outcome. The 0 marks the
    // sex that RandName(true) asks for, which leaves nothing to draw for the other. Equal rows are
    // allowed here.
    ASSERT_TRUE(LoadRows(names, "0,燕,0,小霜\n0,燕,0,小霜\n"));
    EXPECT_EQ(names.RandName(true), "燕小霜");
    EXPECT_EQ(names.RandName(false), std::nullopt);
}

TEST(LevelTables, PlayerLevels) {
    CDataLevelUser levels;
    ASSERT_TRUE(LoadRows(levels, "0,1,10,0,0,1,0\n0,2,20,0,0,2,0\n0,3,30,0,0,3,0\n0,4,40,0,0,3,0\n0,5,50,0,0,3,0\n"));
    // The sixth cell is searched for the first level that has the wanted value: 3 stands at levels
    // 3, 4 and 5, so the answer is 3. No level has a 4, which gives 0.
    EXPECT_EQ(levels.GetCardLv(3), 3);
    EXPECT_EQ(levels.GetCardLv(4), 0);
    for (const auto& [level, next] : {std::pair{1, 2}, {3, 3}, {9, 4}, {0, 0}, {INT_MIN, 0}}) {
        EXPECT_EQ(levels.GetNextCardLv(level), next) << level;
    }
    // The position counts from 0 and takes in its own level: position 2 gives 10 + 20 + 30, plus
    // the 1 already gained, 61. Position -1 leaves just that 1, and one past the end sums all five
    // levels, 150 + 1.
    for (const auto& [position, total] : {std::pair{-1, 1}, {0, 11}, {2, 61}, {INT_MAX, 151}}) {
        EXPECT_EQ(levels.GetTExp(position, 1), total) << position;
    }
    for (const int level : {0, 6, INT_MIN}) EXPECT_EQ(levels.GetData(level), nullptr);
}

TEST(LevelTables, CardsNeedTheValueAtAPositionButBooksAndTheHeroTheNextOne) {
    const char* curves = "0,1,0,0,10,0,0,0\n0,2,0,0,20,0,0,0\n0,3,0,0,0,0,0,0\n0,4,0,0,40,0,0,0\n";
    CDataLevelCards cards;
    CDataLevelBooks books;
    CDataLevelHero hero;
    ASSERT_TRUE(LoadRows(cards, curves) && LoadRows(books, curves));
    ASSERT_TRUE(LoadRows(hero, "0,1,10,0\n0,2,20,0\n0,3,0,0\n0,4,40,0\n"));
    // The third value column holds 10, 20, 0 and 40. At position 0 a card needs the 10 and a book
    // already the 20. A position past the end is held at the last row, so there both need 40.
    for (const auto& [position, card, book] : {std::tuple{0, 10, 20}, {1, 20, 20}, {2, 0, 40}, {INT_MAX, 40, 40}}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(cards.GetCExp(3, position), card);
        EXPECT_EQ(books.GetCExp(3, position), book);
        EXPECT_EQ(hero.GetCExp(position), book);
    }
    // Positions 0 and 1 need 10 and 20, and 5 are already gained. There is no seventh column,
    // hence the 0 below.
    EXPECT_EQ(cards.GetTExp(3, 1, 5), 35);
    EXPECT_EQ(cards.GetTExp(7, 1, 5), 0);
    EXPECT_EQ(books.GetCExp(0, 1), 0);
}

TEST(Meridians, KeepTheirOwnValuesAndTheSums) {
    CDataMeridians points;
    ASSERT_TRUE(LoadRows(points, Meridian(1, 1, 1) + Meridian(1, 2, 0) + Meridian(2, 3, 1) + Meridian(1, 4, 0)));
    EXPECT_EQ(points.GetCsvEffectValue(3), 10);
    // The row of point 3 says 10; points 1 to 3 together make 30.
    EXPECT_EQ(points.GetEffectValue(3), 30);
    EXPECT_EQ(points.GetData(1)->Value(MeridianEffect::kStar), 1);
    EXPECT_FALSE(points.GetData(2)->opens_book_slot);
    EXPECT_EQ(points.GetGroupSize(), 2);
    std::vector<int> ids = {9, 3};
    // Point 4 also names group 1 but comes after group 2, so it is not listed: a group is its
    // first unbroken run of rows.
    points.GetIdsByGroup(1, ids);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 9)) << "added to what the list held, and all sorted";
    for (const int group : {0, 3}) {
        // An unknown group leaves the list as it was.
        points.GetIdsByGroup(group, ids);
        EXPECT_EQ(ids.size(), 4) << group;
    }
    // The answer is the next point that opens a book slot, which points 1 and 3 do. 0 means that
    // none follows.
    for (const auto& [id, next] : {std::pair{0, 1}, {1, 3}, {3, 0}, {9, 0}}) EXPECT_EQ(points.GetNextSkillId(id), next);
}

TEST(Catalogues, ListsLeaveOutWhatTheyShould) {
    const auto& data = test::ShippedTables();
    EXPECT_THAT(data.cards->GetCardsByJob(6), IsEmpty());
    EXPECT_THAT(data.cards->GetCardsByJob(0), testing::Not(testing::Contains(1009101)));
    // The one card that the second list leaves out is an experience card; for the books below
    // there are five such.
    EXPECT_EQ(data.cards->GetCardsByJob(1).size(), data.cards->GetCardsByJobWithoutExp(1).size() + 1);
    EXPECT_EQ(std::ssize(data.books->GetBooksByTypeWithoutExp(0)), data.books->GetSize() - 5);
    // A zero and a part that is no number are dropped, while 13y counts as far as its digits go.
    EXPECT_THAT(CDataBuff::ParseData("12:0:x:13y:"), ElementsAre(12, 13));

    CDataItem goods;
    ASSERT_TRUE(LoadRows(goods, "0,1,n,a,p,0,0,0,d,2," + Zeros(11) + "0\n"));
    EXPECT_FALSE(goods.GetData(1)->usable) << "only a 1 means usable";
}

// Star and quality weights stand in groups of six, one cell for each star. Silver, stamina and
// items then have a weight and two bounds each, and the last pair bounds the draw value.
TEST(Boxes, DrawEachOutcomeByItsWeight) {
    const auto& data = test::ShippedTables();
    CDataBoxInfo boxes;
    ASSERT_TRUE(LoadRows(boxes,
                         "0,1,0,box,0,0,1000,0,0,0, 0,0,0,1000,0,0, 0,1000,0,0,0,0,"
                         "1000,9,3, 1000,5,5, 1000,2,2, 1,1\n"));
    // The fixed seed makes the 5000 draws the same in every run.
    VQLib::Random48 random(1);
    std::map<std::string, int> seen;
    std::set<int> silver;
    for (int i = 0; i < 5000; ++i) {
        const BoxDraw draw = boxes.RandBox(data, 1, random).value();
        if (draw.card) ++seen[fmt::format("card of {}", draw.card->star)];
        if (draw.shard) ++seen[fmt::format("shard of {}", draw.shard->star)];
        if (draw.book) ++seen[fmt::format("book of {}", draw.book->quality)];
        if (draw.stamina) ++seen[fmt::format("{} stamina", draw.stamina)];
        if (draw.item) ++seen[fmt::format("{} of draw value {}", draw.item_count, draw.item->draw_value)];
        if (draw.silver) silver.insert(draw.silver);
    }
    // A weight of 1000 counts out of 10000, so 5000 draws should give about 500 of each outcome.
    const auto a_tenth = [](const char* name) {
        return testing::Pair(name, testing::AllOf(testing::Gt(400), testing::Lt(600)));
    };
    // ElementsAre goes by the sorted keys of the map and allows no others, so a card of a star
    // without weight would fail here.
    EXPECT_THAT(seen, ElementsAre(a_tenth("2 of draw value 1"), a_tenth("5 stamina"), a_tenth("book of 2"),
                                  a_tenth("card of 3"), a_tenth("shard of 4")));
    // The bounds are written as 9 and 3, the higher one first. They are put in order, and the
    // upper one is not drawn.
    EXPECT_THAT(silver, ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_EQ(boxes.RandomCard(data, 1, random)->star, 3);
    EXPECT_FALSE(boxes.RandBox(data, 2, random));
    EXPECT_EQ(data.boxes->RandomCard(data, 10006, random), nullptr) << "that box holds only silver";
}

TEST(Boxes, DrawACardFromTheShuffledRowOfStars) {
    const auto& data = test::ShippedTables();
    CDataBoxInfo boxes;
    const std::array weights = {0, 3, 2, 0, 1, 4};
    ASSERT_TRUE(LoadRows(boxes, fmt::format("0,1,0,box,{},", fmt::join(weights, ",")) + Zeros(21) + "0,2147483647\n"));
    std::set<int> stars;
    for (int seed = 1; seed <= 200; ++seed) {
        VQLib::Random48 random(seed);
        // The copy must be taken before the box draws, so that both generators start from the same
        // state.
        VQLib::Random48 expected = random;
        std::vector<int> row;
        // Each star enters as often as its weight says: 2,2,2,3,3,5,6,6,6,6. Stars 1 and 4 have
        // weight 0 and cannot come up.
        for (int star = 1; star <= 6; ++star) row.insert(row.end(), weights[star - 1], star);
        // The order of the swaps and the bound of each draw are part of what is checked. Place 1
        // draws from 0 and 1, and place 9 from 0 to 9; another shuffle would be as fair but give
        // other cards for the same seed.
        for (size_t place = 1; place < row.size(); ++place) {
            std::swap(row[place], row[expected.Below(static_cast<int>(place) + 1)]);
        }
        const CardRow* wanted = data.cards->GetRandData(row[0], 0, INT_MAX, false, expected);

        const CardRow* card = boxes.RandomCard(data, 1, random);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card, wanted) << seed;
        EXPECT_EQ(random.Next(), expected.Next()) << "the generator is left where the shuffle leaves it";
        stars.insert(card->star);
    }
    EXPECT_THAT(stars, ElementsAre(2, 3, 5, 6));
}

TEST(Stages, BelongToNormalChaptersOnly) {
    CDataFightMapTitle chapters;
    CDataFightMap stages;
    // Three things identify a chapter here: its place in the file, its number, and its place among
    // the normal ones. The special chapter 7 in the middle makes them differ.
    ASSERT_TRUE(LoadRows(chapters, Chapter(1, 1) + Chapter(7, 2) + Chapter(2, 1)));
    ASSERT_TRUE(LoadRows(stages, Stage(1, 3, 1) + Stage(1, 4, 2) + Stage(1, 7, 3) + Stage(2, 3, 4) + Stage(1, 3, 5)));
    // Link sets the chapter pointers of the stages, so it has to follow both loads, and the
    // chapters must outlive the stages' use of them.
    ASSERT_TRUE(stages.Link(chapters));
    // Chapter number 2 is the third row, so its key is 3.
    EXPECT_EQ(stages.GetData(4)->chapter, chapters.GetDataByKey(3));
    // Stages 1 and 2 count. Stage 3 has type 7, which is no fight, and stage 5 comes after a stage
    // of chapter 2.
    EXPECT_EQ(stages.GetFightNodeNum(1), 2) << "only the chapter's first run of stages counts";
    // This counts normal chapters alone: number 2 is the second of them although it stands in row
    // 3. The special number 7 gives 0.
    EXPECT_EQ(chapters.GetKeyByFightId(2), 2);
    EXPECT_EQ(chapters.GetKeyByFightId(7), 0);
    EXPECT_TRUE(chapters.IsSpecialMap(2));
    EXPECT_EQ(chapters.IsSpecialMapCanEnter(2), 7);
    for (const int key : {0, 4, INT_MIN})
        EXPECT_FALSE(chapters.IsSpecialMap(key) || chapters.IsSpecialMapCanEnter(key));

    // The load itself accepts a stage in a special chapter; it is Link that refuses it.
    ASSERT_TRUE(LoadRows(stages, Stage(7, 3, 1)));
    EXPECT_FALSE(stages.Link(chapters));
}

TEST(Dialogues, EndAtABlankLineOfThePlayer) {
    CDataFightSpeak dialogues;
    ASSERT_TRUE(LoadRows(dialogues, "0,1,0,hello,3,0,0,0," + Zeros(15) + "0\n"));
    for (const auto& [line, ended] : {std::pair{-1, true}, {0, false}, {1, false}, {2, true}, {10, true}}) {
        EXPECT_EQ(dialogues.IsSpeakEof(1, line), ended) << line;
    }
    EXPECT_TRUE(dialogues.IsSpeakEof(2, 0));

    CDataXinShouDialog opening;
    ASSERT_TRUE(LoadRows(opening, "0,1,1,42,hello,"));
    EXPECT_EQ(opening.GetData(1)->lines[0].speaker, 42) << "the side comes first in the file";
}

TEST(Conversions, HappenAtLoad) {
    CDataGKTanSuo explore;
    ASSERT_TRUE(LoadRows(explore, "0,5,0.25,0.5,0.1,0,0,0,"));
    // The shares become running sums out of 10000: 2500, then 2500 + 5000. The last is 10000
    // whatever its own cell says, where 0.1 would give 8500, so that a draw always falls under
    // some threshold.
    EXPECT_THAT(explore.GetData().thresholds, ElementsAre(2500, 7500, 10000));

    CDataGuaJi slots;
    ASSERT_TRUE(LoadRows(slots, "0,1,6,0,0,0.155,1e30,0,0,2000000000\n"));
    EXPECT_EQ(slots.GetData(1)->duration_seconds, 6 * 3600);
    // 0.155 is 15.5 percent, cut to 15. The two values below outgrow an int and are held at
    // INT_MAX.
    EXPECT_EQ(slots.GetData(1)->lowest_multiple_percent, 15);
    EXPECT_EQ(slots.GetData(1)->highest_multiple_percent, INT_MAX);
    EXPECT_EQ(slots.GetData(1)->claim_window_seconds, INT_MAX);

    CDataActionModule modules;
    ASSERT_TRUE(LoadRows(modules, "0,1,4,2,8:30,0,12/31/2020,0\n"));
    const auto& start = modules.GetData(1)->start;
    // The time of day and the date come from two separate cells, and the date is written month
    // first.
    EXPECT_EQ(std::tuple(start.year, start.month, start.day, start.time.minutes), std::tuple(2020, 12, 31, 30));
}

TEST(Travel, AThrowBackwardWrapsAroundTheRing) {
    CDataTravelNode places;
    ASSERT_TRUE(LoadRows(places, Place(0, 10000, 5) + Place(1, 10000, 5)));
    // A throw of -3 from place 0 on a ring of two ends at place 1. The remainder of -3 by 2 is -1
    // in C++, so it has to be brought back into the ring.
    EXPECT_EQ(places.OnTravel(*places.GetData(0), 0), 1);
    // The bounds are 1 and 2, and the upper one is not drawn.
    EXPECT_EQ(CDataTravelNode::GetRandValue(places.GetData(0)->prizes[0]), 1);
}

TEST(Activities, FirstRechargeRowsGoByTheirType) {
    const auto row = [](int times, int type, int silver) {
        return fmt::format("0,1,n,0,{},{},0,d,0,{},0,0,0,0,11,12,13,14,\n", times, type, silver);
    };
    CDataMeiRiShouChong rewards;
    // Type 12 goes to the main rows, where the second row for one recharge replaces the first, so
    // silver is 6. Type 13 goes to the extra rows, sorted by times: 3, then 7. Type 14 is kept in
    // neither.
    ASSERT_TRUE(LoadRows(rewards, row(1, 12, 5) + row(1, 12, 6) + row(2, 14, 0) + row(7, 13, 0) + row(3, 13, 0)));
    EXPECT_EQ(rewards.GetSize(), 1);
    const Rewards& given = rewards.GetDataByTimes(1)->rewards;
    EXPECT_EQ(std::tuple(given.silver, given.card_id, given.book_id, given.shards.count), std::tuple(6, 11, 12, 14));
    EXPECT_EQ(rewards.GetExtraIndexByTimes(7), 1);
    // A number of times without an extra row gives the count of extra rows, one past the last
    // index. Asked for the times at that index, the table answers 0.
    EXPECT_EQ(rewards.GetExtraIndexByTimes(5), 2);
    EXPECT_EQ(rewards.GetExtraTimesByIndex(0), 3);
    EXPECT_EQ(rewards.GetExtraTimesByIndex(2), 0);
}

TEST(Activities, LookupsOfTheShippedRows) {
    const auto& data = test::ShippedTables();
    // The index within a month counts from 0, so index 4 is day 5.
    EXPECT_EQ(data.sign_in_rewards->GetData(2, 4)->day, 5);
    EXPECT_EQ(data.sign_in_rewards->GetIndexBySignDays(2, 30), -1);
    EXPECT_EQ(data.sign_in_rewards->GetData(13, 0), nullptr);
    EXPECT_EQ(data.vip_levels->GetVipIdV().front(), 1);
    const int threshold = data.vip_levels->GetData(3)->recharge;
    // Reaching the threshold exactly is enough; one less leaves the level below.
    EXPECT_EQ(data.vip_levels->GetVipLevelByRecharge(threshold), 3);
    EXPECT_EQ(data.vip_levels->GetVipLevelByRecharge(threshold - 1), 2);
    EXPECT_EQ(data.vip_packages->GetDataByVipLevelAndGiftType(VipPackageRow::kDaily, 6)->vip_level, 6);
}

TEST(Exports, ANickCannotLeaveItsSqlLiteral) {
    const test::TempFolder folder;
    CDataRobot robots;
    ASSERT_TRUE(LoadRows(robots, "0,9,t,o'k\\,1,2,3,4,5,6,7\n"));
    ASSERT_TRUE(robots.Out(folder / "robots.sql"));
    EXPECT_EQ(VQLib::ReadFile(folder / "robots.sql"),
              "call sp_robot_add(9,'o''k\\\\',1,2,3,4,5," + Zeros(47) + "0);\r\n");
    // The path leads through a file as if it were a folder, so nothing can be written there and
    // Out says so.
    EXPECT_FALSE(robots.Out(folder / "robots.sql" / "below a file"));
}

TEST(Exports, ThePictureListHasALineForEachPicture) {
    const test::TempFolder folder;
    ASSERT_TRUE(test::ShippedTables().cards->InitRes("hero", "cards", "cardsmall", folder / "resid.csv"));
    const std::string names = "id,heroid,lcardid,scardid\r\n";
    // The list opens with four header lines, as a table file does, so the first picture is on the
    // fifth.
    EXPECT_THAT(
        VQLib::ReadFile(folder / "resid.csv").value(),
        testing::StartsWith(names + "int,int,int,int\r\n" + names + names + "1001101,1001101,1001101,1001101\r\n"));
}

}  // namespace
