// An empty scene and one finger, for the views, which need nothing of the game.
#pragma once

#include "engine/stage.h"

namespace test {

class FingerStage : public engine::Stage {
protected:
    void Press(engine::Point at) { director_.touches().began({0, finger_ = at}); }
    void Slide(engine::Point by) { director_.touches().moved({0, finger_ += by}); }
    void Lift() { director_.touches().ended({0, finger_}); }

    // Starts a drag, whose first move only passes the threshold, and moves the content by `by`. The finger stays down.
    void Pull(engine::Point from, engine::Point by) {
        Press(from);
        Slide(by * (8 / by.length()));
        Slide(by);
    }

    // Moves the content by `by` and lifts the finger from a standstill.
    void Drag(engine::Point from, engine::Point by) {
        Pull(from, by);
        Slide({});
        Lift();
    }

    void Settle() { Frames(120); }

private:
    engine::Point finger_;
};

}  // namespace test
