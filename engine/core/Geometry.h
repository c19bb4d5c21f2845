#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// A point or an offset, in points. y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

/// Exactly `to` when `t` is 1.
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

constexpr float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + direction(point); }

    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    /// The point that `apply` takes to `point`. A collapsed map gives one that lies in no rectangle.
    Vec2 unapply(Vec2 point) const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {NAN, NAN};
        const Vec2 offset = point - origin;
        return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
    }
};

}  // namespace engine
