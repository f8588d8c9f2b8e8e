// Where a guide overlay's skip button stands. A skip cannot be taken back, so the button keeps off every control that a
// finger may be reaching for; where it can, it also keeps off all writing and off the bars along the screen's edges.
// It stands only where the lists and pages around it let it be seen.
#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace VQUi {

// The overlay's own children, by tag, and where its skip and its pointer were laid out, in the overlay's space.
struct GuideParts {
    int blocker;
    int skip;
    int first_shade;
    int last_shade;
    int pointer;
    engine::Point skip_home;
    // All that the pointer covers over the whole of its bob.
    engine::Rect pointer_sweep;
};

enum class Look {
    kFirst,     // As the overlay is shown: the skip takes the best place there is.
    kSettling,  // While the screen fills in: the skip keeps off writing as well as controls.
    kSettled,   // After that: the skip keeps off controls.
};

// Moves the skip back to its own place once nothing at all lies there. Otherwise moves it only when what the look
// keeps it off lies under it, to the nearest place that is free again.
void PlaceWayOut(engine::Node& overlay, const GuideParts& parts, Look look);

}  // namespace VQUi
