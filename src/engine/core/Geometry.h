#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

/// A point or an offset. Like Size, Rect and Color it is built from numbers of any type.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

/// Anchors, as fractions of a node's size.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 at(float x, float y) const { return origin + size.at(x, y); }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    /// The part that lies in both; of size zero when there is none.
    Rect intersection(const Rect& other) const;
};

/// An affine map of the plane: p becomes xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 applyToDirection(Vec2 direction) const {
        return xAxis * direction.x + yAxis * direction.y;
    }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + offset; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.offset)};
    }
    /// A map that flattens the plane has no inverse; the answer then sends every point far away.
    Transform inverse() const;
};

/// An opaque colour; opacity is kept apart from it.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue)
        : red(static_cast<std::uint8_t>(red)),
          green(static_cast<std::uint8_t>(green)),
          blue(static_cast<std::uint8_t>(blue)) {}
    constexpr bool operator==(const Color&) const = default;
};

namespace color {
constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166};
constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
}  // namespace color

constexpr int kOpaque = 255;

}  // namespace engine
