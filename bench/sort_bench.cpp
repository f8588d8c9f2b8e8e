/*
 * Fills a backpack with 2,000 cards, times the card filter once for each sort code, and reports
 * the slowest code. The bar is one frame at 60 Hz.
 */
#include "data/data_manager.h"
#include "figure.h"
#include "state/back_card.h"
#include "state/sort_filter.h"
#include "support/game.h"

namespace {

constexpr int kCards = 2000;
constexpr double kFrameMilliseconds = 1000.0 / 60;

double SlowestSort() {
    test::Game game;
    game.Start();
    VQBack::CBackCard& cards = game.GetBackCard();
    const std::vector<int> templates = game.GetData().cards->GetCardsByJob(0);
    for (int id = 1; id <= kCards; ++id) {
        // The steps of 37 and 11 mix templates and levels, so the cards do not arrive in order.
        // Card 4 gets level 1 + 44 % 40 = 5, and levels run from 1 to 40.
        cards.AddCard({.id = id, .template_id = templates[id * 37 % templates.size()], .level = 1 + id * 11 % 40});
    }
    // A full line-up gives the fates the most to look at.
    game.GetUserInfo().team = {1, 2, 3, 4, 5, 6, 7, 8};

    double slowest = 0;
    for (int code = kSortTeamFirst; code <= kSortCostDescending; ++code) {
        const auto sort = [&] { VQBack::CardFilter::GetCardByFilter(cards, {}, static_cast<ESORT_TYPE>(code)); };
        slowest = std::max(slowest, bench::Milliseconds(sort));
    }
    return slowest;
}

const bool kRegistered =
    bench::Add({"state: sorting 2,000 cards by the slowest code", "ms", kFrameMilliseconds, SlowestSort});

}  // namespace
