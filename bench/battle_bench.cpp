#include "battle/sparring.h"
#include "figure.h"

namespace {

// Nine against nine, from the opening of the gate to the result, with nothing loaded beforehand.
double BattleFrameMilliseconds() {
    test::Game game;
    game.Login();
    test::Sparring ring(game, test::Sparring::Kind::kArena);
    ring.Begin(7, 8, 4000);
    game.WaitUntil([&] { return ring.host.IsFighting() && ring.host.Box()->isVisible(); });

    const auto frame = [&] {
        game.Step();
        game.Draw();
    };
    return bench::SlowFrameMilliseconds(frame, [&] { return ring.host.Box()->IsResultShown(); });
}

const bool kRegistered = bench::Add({.name = "battle: a frame's update and draw list, 99th percentile",
                                     .unit = "ms",
                                     .bar = 1,
                                     .measure = BattleFrameMilliseconds});

}  // namespace
