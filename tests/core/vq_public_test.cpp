/*
 * Checks the game-wide lookups and calculations of CVQPublic: team, fates, level caps, the chess
 * event and text replacement. The fixture derives from the class to call its static members by
 * their bare names, over an offline game with the real tables. Tests change the player's state
 * directly and read the result through the getters.
 */
#include "core/vq_public.h"

#include <gmock/gmock.h>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "lib/clock.h"
#include "offline_game.h"
#include "state/back_card.h"

namespace {

using VQMSG::_CARD;

class Context : public testing::Test, public CVQPublic {
protected:
    // One test pins the clock; the real time has to return before the next test runs.
    ~Context() override { VQLib::SetNow(std::nullopt); }

    // The card's id is its slot plus one.
    static void PutInTeam(int slot, int template_id) {
        GetBackCard().AddCard({.id = slot + 1, .template_id = template_id, .level = 1});
        GetPlayerInfo().team[slot] = slot + 1;
    }

    test::OfflineGame game_;
};

TEST_F(Context, AFateAddsItsBonusOnceHoweverManyPartnersAreInTheTeam) {
    // A card with one fate, of two partners at least.
    const auto& cards = GetData().cards->GetData();
    const auto found = std::ranges::find_if(cards, [](const auto& entry) {
        const VQData::FateRow* fate = GetData().fates->GetData(entry.second.fates[0].id);
        return fate && fate->partners[1] > 0 && entry.second.fates[1].id == 0;
    });
    ASSERT_NE(found, cards.end());
    const VQData::CardRow::Fate& fate = found->second.fates[0];
    const auto& partners = GetData().fates->GetData(fate.id)->partners;
    const _CARD card = {.template_id = found->first, .level = 20};
    const int attack = GetData().formula->GetCardAttack(card);
    const int hp = GetData().formula->GetCardHP(card);
    ASSERT_GT(fate.attack_bonus + fate.hp_bonus, 0);

    // A team slot may name a card that the player doesn't own. It must neither add a bonus nor
    // break the calculation.
    GetPlayerInfo().team[0] = 77;  // Not owned.
    EXPECT_EQ(GetCardAttack(card), attack);
    EXPECT_EQ(GetCardHP(card), hp);
    for (const int partner : {0, 1}) {
        // The partners join one after the other, in slots 7 and 6. The expected value is the same
        // after the second as after the first, so the bonus isn't added per partner. It is a
        // fraction of the base value, and the result is cut to a whole number.
        PutInTeam(7 - partner, partners[partner]);
        EXPECT_EQ(GetCardAttack(card), static_cast<int>(attack * (1 + fate.attack_bonus)));
        EXPECT_EQ(GetCardHP(card), static_cast<int>(hp * (1 + fate.hp_bonus)));
    }
}

TEST_F(Context, TheLineUpCountsTheHeroAndNoEmptySlot) {
    EXPECT_EQ(GetTeamMemNum(), 1);
    PutInTeam(7, 1001101);
    // Both 0 and -1 mark an empty slot. The hero counts as one, so one card makes a team of two.
    GetPlayerInfo().team[0] = -1;
    EXPECT_EQ(GetTeamMemNum(), 2);
    EXPECT_TRUE(IsCardInTeam(8));
    EXPECT_FALSE(IsCardInTeam(0) || IsCardInTeam(-1));
    EXPECT_EQ(GetTeamMemData(7)->template_id, 1001101);
    // -1 and 8 lie outside the slots, 0 and 1 are empty.
    for (const int slot : {-1, 0, 1, 8}) EXPECT_EQ(GetTeamMemData(slot), nullptr);
}

TEST_F(Context, WhatHasNoRowFallsBackToTheLeast) {
    EXPECT_EQ(GetHeroStar(), 1);
    EXPECT_EQ(GetMaxPower(), 100);
    EXPECT_EQ(GetSkillNum(), 0);
    EXPECT_EQ(GetHeroLevelMax(), 0);
    EXPECT_EQ(GetTeamNumMax(), 0);
    EXPECT_EQ(GetCardLevelMax(nullptr), 0);
    EXPECT_EQ(GetBookDesc(-1, 1), "");
    EXPECT_EQ(GetLString(static_cast<Text>(99999)), "can not found string !!!,99999");
}

TEST_F(Context, CapsGrowWithMeridiansAndBreakThroughs) {
    GetPlayerInfo().job = 1;
    const int first_cap = GetHeroLevelMax();
    GetPlayerInfo().meridian_level = GetData().meridians->GetSize();
    EXPECT_GT(GetHeroLevelMax(), first_cap);
    EXPECT_GT(GetHeroStar(), 1);

    _CARD card = {.template_id = 1001101, .breaks = 2};
    // Two breaks raise the cap by 10, which is 5 for each.
    EXPECT_EQ(GetCardLevelMax(&card), GetData().cards->GetData(1001101)->level_cap + 10);
    card.breaks = INT32_MAX;
    // The sum would overflow here, so it has to stop at the largest int.
    EXPECT_EQ(GetCardLevelMax(&card), INT32_MAX);
}

TEST_F(Context, TheChessMultiplierHoldsStrictlyInsideItsWindow) {
    // The window is written as hours, minutes and seconds, 12:00:00 to 13:00:00 in local time.
    // Both ends are outside: noon itself gives 1, one second later 3, and 3600 seconds later 1
    // again.
    std::tm date = {.tm_hour = 12, .tm_mday = 15, .tm_year = 124, .tm_isdst = -1};
    const std::time_t noon = std::mktime(&date);
    SetQJActivityData(3, 120000, 130000);
    for (const auto& [seconds, multiplier] : {std::pair(0, 1), {1, 3}, {3599, 3}, {3600, 1}}) {
        VQLib::SetNow(noon + seconds);
        EXPECT_EQ(GetQJMultiple(), multiplier) << seconds;
    }
}

TEST(ContextText, ReplacesWithoutScanningWhatItPutIn) {
    std::string text = "a-aa";
    // The search goes on after the inserted text, since "ab" contains "a" and would otherwise be
    // replaced without end. An empty pattern changes nothing.
    CVQPublic::ReplaceString(text, "a", "ab");
    CVQPublic::ReplaceString(text, "", "x");
    EXPECT_EQ(text, "ab-abab");
}

}  // namespace
