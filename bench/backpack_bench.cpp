#include "figure.h"
#include "support/tour.h"
#include "ui/views/table_view.h"

namespace {

constexpr int kSpareCards = 1000;
constexpr float kPointsPerFrame = 40;  // A hard fling: a new row every third frame.

// Scrolls down through cards whose pictures have not been loaded yet.
double SlowScrollingFrame() {
    test::Game game;
    game.Login([](server::Player& role) {
        test::MakeVeteran(role);
        role.Grant({.cards = std::vector(kSpareCards, role.GetRole().cards.begin()->second.template_id.Get())});
    });
    test::Visit(test::Game::ES_BACKPACK_ROLE);
    game.Settle();
    VQUi::CVQTableView& list = *game.NodesOf<VQUi::CVQTableView>().at(0);
    return bench::SlowFrameMilliseconds(
        [&] {
            list.setContentOffset(list.getContentOffset() + engine::Point{0, kPointsPerFrame});
            game.Step();
            game.Draw();
        },
        1200);
}

const bool kRegistered =
    bench::Add({"cards: a frame of a scrolling backpack, 99th percentile", "ms", 1, SlowScrollingFrame});

}  // namespace
