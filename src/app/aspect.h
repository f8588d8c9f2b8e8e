// The game is drawn for two shapes of screen, and takes the one that is nearer to the device's.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/geometry.h"

struct Design {
    engine::Size size;
    std::string_view layout_folder;
};

inline Design DesignFor(engine::Size window) {
    // Half-way between the two shapes, 1.5 and 1.775.
    constexpr double kTallFrom = 1.6375;
    const double ratio = double{std::max(window.width, window.height)} / std::min(window.width, window.height);
    return ratio >= kTallFrom ? Design{{640, 1136}, "lyo_i5"} : Design{{640, 960}, "lyo"};
}
