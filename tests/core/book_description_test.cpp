/*
 * Checks how DescribeBook replaces the letter codes in a book's text with its numbers and those of
 * its effect. One book and one effect serve all cases, and copies of them are changed for the
 * special values.
 */
#include "core/book_description.h"

#include <gmock/gmock.h>

namespace {

const VQData::BookRow kBook = {.targets = 998, .effect_level = 1, .base_a = 120, .base_p = 0.25f, .base_v = 0.125f};
const VQData::EffectRow kEffect = {.name = "中毒",
                                   .description = "A2,M2,P2,V2,AP",
                                   .rounds = 3,
                                   .value_a = 7,
                                   .value_p = 0.5f,
                                   .value_v = 1,
                                   .value_m = 9};

// Without an effect X vanishes, and "100%s" passes through as plain text.
TEST(BookDescription, FillsInTheCodesOfTheBook) {
    EXPECT_EQ(DescribeBook("有P几率对N侠客造成A点、V伤害X。100%s", kBook, nullptr, 0),
              "有25.00%几率对随机998个侠客造成120点、12.50%伤害。100%s");

    VQData::BookRow sweeping = kBook;
    // 999 targets read as all, while 998 is still a number.
    sweeping.targets = 999;
    EXPECT_EQ(DescribeBook("N", sweeping, nullptr, 0), "所有");
}

TEST(BookDescription, DescribesTheEffectInBracketsWithItsRoundsUnlessItLasts) {
    EXPECT_EQ(DescribeBook("陷入X", kBook, &kEffect, 0), "陷入中毒(3回合，7,9,50.00%,100.00%,AP)");

    VQData::EffectRow lasting = kEffect;
    // 999 rounds mean a lasting effect, so the count is left out.
    lasting.rounds = 999;
    lasting.description = "A2";
    EXPECT_EQ(DescribeBook("X", kBook, &lasting, 0), "中毒(7)");
}

TEST(BookDescription, IsCutAtAWholeCharacter) {
    const std::string text = DescribeBook("墨墨墨" + std::string(2000, 'X'), kBook, &kEffect, 0);
    // The size is in bytes, and these characters take three each in UTF-8, so a cut at a bare byte
    // limit could split one.
    EXPECT_EQ(text.size(), 2046u);
    EXPECT_THAT(text, testing::EndsWith("中"));
}

}  // namespace
