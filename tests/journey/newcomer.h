// A player who knows nothing of the game: taps where the guide points, and does what a dialogue, a battle or a chess
// board plainly asks for. Every highlight on the way must lie over a control that is shown, and the way out of the
// guide over none.
#pragma once

#include <optional>

#include "support/game_test.h"

namespace test {

class Newcomer : public GameTest {
protected:
    enum class Move { kFollow, kListen, kAdmire, kCloseBox, kFight, kLeaveLesson, kPlayChess };

    // Waits until the screen asks for something. Nothing when it is at rest and leaves the player alone.
    std::optional<Move> NextMove();
    void Make(Move move);
    // Makes move after move until the guide points on from `task`, or else until nothing more is asked for.
    // Throws when the road has no end.
    void FollowGuide(std::optional<int> task = {}, const std::function<void()>& before_each_move = {});
    // Proves that nothing holds the player: goes by the bottom bar to the settings and to the hub.
    void GoHome();

private:
    std::optional<Move> AskedMove(VQBox::CVQBox* box, const engine::Node* target);
    engine::Node* WayOut(const engine::Node* box);
    bool IsOverControls(const engine::Node& highlight) const;
    // What a finger may press under the shown way out of the guide, which cannot be taken back.
    std::vector<std::string> ControlsUnderTheWayOut() const;
    // `Tap` in long frames, which keeps the many journeys cheap.
    void Glance();
    void Press(engine::Node* button);
};

}  // namespace test
