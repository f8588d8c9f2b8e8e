// Where a guide overlay's skip button stands. A skip cannot be taken back, so the button keeps off every control that a
// finger may be reaching for; where it can, it also keeps off all writing and off the bars along the screen's edges.
#pragma once

namespace engine {
class Node;
}

namespace VQUi {

// The overlay's own children, by tag.
struct GuideParts {
    int blocker;
    int skip;
    int first_shade;
    int last_shade;
    int pointer;
};

// With `anew`, as the overlay is shown: moves the skip to the best place that there is, unless it stands in one. Later:
// moves it only when what is around it now lies under it, to the nearest place that is free again.
void PlaceWayOut(engine::Node& overlay, const GuideParts& parts, bool anew);

}  // namespace VQUi
