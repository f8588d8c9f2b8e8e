/*
 * Maps rectangles through a transform and inverts transforms.
 */
#include "engine/geometry.h"

namespace engine {

Rect Transform::operator()(const Rect& rect) const {
    const Point across = x_axis * rect.size.width;
    const Point up = y_axis * rect.size.height;
    // An axis that points backwards moves the origin: mirrored in x, a width of 10 reaches back by
    // 10.
    const Point reach_back{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                           std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {(*this)(rect.origin) + reach_back,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr Point kFarAway{-1e6, -1e6};
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    if (std::abs(determinant) < 1e-9f) return {{}, {}, kFarAway};

    Transform inverted{Point{y_axis.y, -x_axis.y} / determinant, Point{-y_axis.x, x_axis.x} / determinant};
    // The shift is still zero here, so this applies the axes alone: doubling with a shift of 10
    // gives -5.
    inverted.shift = -inverted(shift);
    return inverted;
}

}  // namespace engine
