/*
 * Plays one chess board through to its closing box by touch, and gives the 99th percentile of the
 * CPU time of its frames. Each pass of the loop chooses a move outside the measured part, then
 * times thirty frames one by one into a shared list.
 */
#include "figure.h"
#include "support/chess_player.h"
#include "support/tour.h"

namespace {

// A move every half second. The player's thinking is not counted, only its touches.
double SlowChessFrame() {
    constexpr int kFramesPerMove = 30;
    test::Game game;
    game.Login(test::MakeVeteran);
    VQMSG::_QJ board{.level_id = 9, .combo = 1};
    board.supply.fill(100);
    game.EnterSceneChessGame(board);

    std::vector<double> times;
    while (!game.TopBox()) {
        const std::optional<test::ChessMove> move = test::BestMove(test::ShownBoard());
        std::vector<engine::Point> touches;
        if (move) touches = {test::PlaceOf(game, move->from), test::PlaceOf(game, move->to)};
        const auto frame = [&] {
            // The exchange leaves the list empty, so the touches go out in the first of the thirty
            // frames.
            for (const engine::Point touch : std::exchange(touches, {})) game.Touch(touch);
            game.Step();
            game.Draw();
        };
        for (int i = 0; i < kFramesPerMove; ++i) times.push_back(bench::SlowFrameMilliseconds(frame, 1));
    }
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

const bool kRegistered = bench::Add({"chess: a frame of a played board, 99th percentile", "ms", 1, SlowChessFrame});

}  // namespace
