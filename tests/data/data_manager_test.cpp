/*
 * Checks how CDataManager gathers the game's tables on a client and how CFormula computes with
 * them. The Client fixture lays a test's own tables in a writable folder, and Start gives the
 * manager that folder and a callback that fetches the shipped ones. Downloads have to be written
 * before Start, since that is when the tables are read; a later change shows only after a reload.
 * The Formulas fixture adds rows small enough to work out the expected values by hand.
 */
#include "data/data_manager.h"

#include <climits>

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/chess_tables.h"
#include "data/formula.h"
#include "data/shop_tables.h"
#include "data/table_files.h"
#include "net/records.h"

namespace {

using namespace VQData;
using test::Zeros;

// A client whose writable folder holds the tables that a test has downloaded, over the shipped package.
class Client : public testing::Test {
protected:
    Client() { std::filesystem::create_directories(home_ / "data/config"); }

    void Download(const char* file, std::string_view rows) {
        VQLib::WriteFileAtomically(home_ / "data/config" / file, test::TableFile(rows));
    }

    bool Start() {
        return data_.InitClient(home_.Path().string() + "/", [this](const std::string& path) { return Fetch(path); });
    }

    // Each fetched table overwrites the same config.tmp, so the manager has to read one before it
    // asks for the next. Setting lost_file_ makes a table that the package does have look absent.
    std::optional<std::string> Fetch(const std::string& path) {
        const auto file = VQLib::ReadFile(VQLib::ContentFolder() / "package" / path);
        if (!file || path == lost_file_) return std::nullopt;
        VQLib::WriteFileAtomically(home_ / "config.tmp", VQLib::UnscrambleTable(*file));
        return home_ / "config.tmp";
    }

    test::TempFolder home_;
    std::string lost_file_;
    CDataManager data_;
};

TEST_F(Client, TakesADownloadedTableUnlessItIsRefused) {
    Download("partners.csv", "0,9,fate,1,2,3,4,5,6,7\n");
    // Id 77 comes twice, so this table is refused and the shipped one is loaded in its place, with
    // a row for each star. The partners above have no such clash and replace the shipped fates.
    Download("convert_shards.csv", "0,77,1\n0,78,1\n0,77,1\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(data_.AllTables().size(), 64);
    EXPECT_EQ(data_.fates->GetSize(), 1);
    EXPECT_EQ(data_.fates->GetData(9)->partners.back(), 7);
    EXPECT_EQ(data_.shard_prices->GetData(77), nullptr);
    EXPECT_EQ(data_.shard_prices->GetSize(), kMaxStar);
}

TEST_F(Client, StopsAtATableThatNeitherPlaceHas) {
    lost_file_ = "data/config/cards.csv";
    EXPECT_FALSE(Start());
    EXPECT_EQ(data_.FailedFile(), "cards.csv");
    // The books come before the cards in the load order and keep their rows; the VIP levels come
    // later and are not reached.
    EXPECT_GT(data_.books->GetSize(), 0);
    EXPECT_EQ(data_.vip_levels->GetSize(), 0);
}

TEST_F(Client, FailsWhenAStageHasNoChapter) {
    // A chapter table without rows is accepted, so the failure shows only at the stages, and
    // theirs is the file name reported.
    Download("map_tittles.csv", "");
    EXPECT_FALSE(Start());
    EXPECT_EQ(data_.FailedFile(), "sect_maps.csv");
}

TEST_F(Client, ReloadsTheChessLevelsFromWhereTheyCame) {
    // The 2 and the 3 near the end of the row are multiplied into the 6 pieces per drop.
    const auto level = [](int target) {
        return fmt::format("0,1,0,n,d,{}t,0,0,0,0,{},0,0,0,2,3,{}0\n", Zeros(5), target, Zeros(4));
    };
    Download("chessnode.csv", level(100));
    ASSERT_TRUE(Start());
    Download("chessnode.csv", level(200));
    ASSERT_TRUE(data_.chess_levels->ReloadData());
    EXPECT_EQ(data_.chess_levels->GetData(1)->target_points, 200);
    EXPECT_EQ(data_.chess_levels->GetData(1)->pieces_per_drop, 6);

    Download("chessnode.csv", level(1) + level(1));
    // A failed reload leaves the table empty: neither the old rows nor the shipped ones come back.
    EXPECT_FALSE(data_.chess_levels->ReloadData());
    EXPECT_EQ(data_.chess_levels->GetSize(), 0);
}

class Formulas : public Client {
protected:
    void SetUp() override {
        // Card 7: sect 2, one star, attack 100 + 2.5, hit points 300 + 10, leadership 5.
        Download("cards.csv", "0,7,7,e,n,2,1,100,2.5,300,10,5,0,0,0,0,0,w," + Zeros(16) + "m,d," + Zeros(7) + "0\n");
        Download("level_cards.csv", "0,1,10,0,0,0,0,0\n0,2,20,0,0,0,0,0\n0,3,40,0,0,0,0,0\n");
        Download("cards_factor.csv", "0,1,100,0.5,50,2,9,7,0.25\n");
        Download("mastercard_base.csv", "0,1,100,400,10,0.5,0.25,9,2,0,0,m,f\n0,6,200,800,30,0,0,20,2,0,0,m,f\n");
        Download("meridians.csv",
                 "0,1,g,n,1,1,15,50,1,2,3,7,4,5,1,2,0,0,0,0\n0,1,g,n,2,1,0,0,0,0,0,0,0,0,9,0,9,0,0,0\n");
        ASSERT_TRUE(Start());
    }
};

TEST_F(Formulas, OfACard) {
    const CFormula& formula = *data_.formula;
    const CardRow& row = *data_.cards->GetData(7);
    VQMSG::_CARD card{};
    card.template_id = 7;
    card.level = 10;
    card.breaks = 2;
    EXPECT_EQ(formula.GetCardAttack(card), 145);
    EXPECT_EQ(formula.GetCardHP(card), 420);
    EXPECT_EQ(formula.GetFightCardPower(row, 0), 5);
    EXPECT_EQ(formula.GetFightCardPower(row, 1), 0) << "lowered by 7";

    card.level = 1;
    card.exp = 3;
    // Levels 1 and 2 need 10 and 20 at one star, so with 3 gained the total is 33. The factors
    // build on it: 100 + 0.5 x 33 = 116.5 is cut to 116, 50 + 2 x 33 is 116, and 7 + 0.25 x 33 =
    // 15.25 is cut to 15.
    EXPECT_EQ(formula.GetCardTExp(card, row), 33);
    EXPECT_EQ(formula.GetCardTExpFactor(card, row), 116);
    EXPECT_EQ(formula.GetCardTMoneyFactor(card, row), 116);
    EXPECT_EQ(formula.GetCardTItemNumFactor(card, row), 15);

    // Sums that outgrow an int stay at INT_MAX instead of wrapping round.
    card.level = card.exp = card.breaks = INT_MAX;
    EXPECT_EQ(formula.GetCardAttack(card), INT_MAX);
    EXPECT_EQ(formula.GetCardTMoneyFactor(card, row), INT_MAX);
    // No row has id 8, and a card without a row counts as 0.
    card.template_id = 8;
    EXPECT_EQ(formula.GetCardHP(card), 0);
}

TEST_F(Formulas, OfTheHero) {
    const CFormula& formula = *data_.formula;
    struct Case {
        int meridian, star, attack, hp, leadership, book_slots, level_cap, stamina;
    };
    // At the second point the star adds up to 10: it counts as 6, except for the level cap.
    for (const Case& at : {Case{0, 1, 300, 800, 9, 0, 10, 100}, Case{1, 1, 315, 850, 2, 1, 12, 105},
                           Case{2, 6, 215, 850, 13, 4, 2, 105}}) {
        SCOPED_TRACE(at.meridian);
        EXPECT_EQ(formula.GetHeroStar(at.meridian), at.star);
        // At level 4 the one-star row gives 100 x (1 + 0.5 x 4) = 300, and the first point adds
        // 15. The second point adds no attack but still carries that 15: 200 + 15 = 215 with the
        // row of star 6.
        EXPECT_EQ(formula.GetHeroAttack(at.meridian, 2, 4), at.attack);
        EXPECT_EQ(formula.GetHeroHP(at.meridian, 2, 4), at.hp);
        EXPECT_EQ(formula.GetHeroPower(at.meridian, 2), at.leadership);
        EXPECT_EQ(formula.GetUserSkillNum(at.meridian), at.book_slots);
        // Star 1 allows level 10, and the first point adds 2. Star 10 has no row, so at the second
        // point just the 2 is left.
        EXPECT_EQ(formula.GetUserHeroLevelMax(at.meridian, 2), at.level_cap);
        EXPECT_EQ(formula.GetUserMaxPower(at.meridian), at.stamina);
    }
    EXPECT_EQ(formula.GetHeroAttack(1, 3, 4), 0) << "that sect has no row";
}

TEST(BookFormulas, ScaleWithTheLevel) {
    BookRow book;
    book.base_a = 45;
    book.factor_a = 0.25F;
    book.base_p = 0.25F;
    book.factor_p = 0.5F;
    // 45 x (1 + 0.25 x 3) = 78.75 is cut to 78, while the P value below stays a fraction: 0.25 x
    // (1 + 0.5 x 3) = 0.625.
    EXPECT_EQ(CFormula::GetSkillValueA(book, 3), 78);
    EXPECT_EQ(CFormula::GetSkillValueP(book, 3), 0.625F);

    EffectRow effect;
    effect.value_a = 3;
    effect.value_m = 0.75F;
    EXPECT_EQ(CFormula::GetBuffValueA(effect, 10, 3), 39);
    EXPECT_EQ(CFormula::GetBuffValueM(effect, 10, 3), 9);
}

}  // namespace
