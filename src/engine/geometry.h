// Points, sizes, rectangles, colours and transforms. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Lets a coordinate be given as any kind of number: `Point{column * 100, 0.5}`.
struct Scalar {
    template <class Number>
    constexpr Scalar(Number number) : value(static_cast<float>(number)) {}
    float value;
};

struct Point {
    constexpr Point() = default;
    constexpr Point(Scalar at_x, Scalar at_y) : x(at_x.value), y(at_y.value) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(Scalar wide, Scalar high) : width(wide.value), height(high.value) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Point center() const { return {width / 2, height / 2}; }

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Scalar x, Scalar y, Scalar width, Scalar height) : origin(x, y), size(width, height) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    // Has no area when the two do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Point corner{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {corner,
                {std::max(0.f, std::min(right(), other.right()) - corner.x),
                 std::max(0.f, std::min(top(), other.top()) - corner.y)}};
    }

    Point origin;
    Size size;
};

struct Color {
    constexpr bool operator==(const Color&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Maps a point p to x_axis * p.x + y_axis * p.y + shift.
struct Transform {
    constexpr Point operator()(Point p) const { return x_axis * p.x + y_axis * p.y + shift; }
    // The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
                (*this)(inner.shift)};
    }
    // A transform that flattens everything has no inverse; its "inverse" sends every point far away.
    Transform inverse() const;

    Point x_axis{1, 0};
    Point y_axis{0, 1};
    Point shift;
};

}  // namespace engine
