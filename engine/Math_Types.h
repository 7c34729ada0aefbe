// Small value types shared by the whole engine: vectors, colours and rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Supplies the vectors, colours and rectangles that are passed around by value, with binary
// operators that return new values. Interpolation is linear and does not limit t, so a caller that
// needs 0 to 1 can pass it through Clamp01 first. Lengths and distances build on their squared
// forms and take the root only when a true length is asked for.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Expects a non-zero divisor; float division by zero yields infinity or NaN rather than an
    // error.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, without a tolerance, so results reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float Length_Squared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(Length_Squared()); }
    // A zero vector stays zero rather than becoming NaN.
    Vec2 Normalized() const
    {
        float len = Length();
        // (3, 4) has length 5 and becomes (0.6, 0.8). Lengths up to 1e-12 count as zero, and a NaN
        // length fails the test and gives zero too.
        return len > 1e-12f ? Vec2{x / len, y / len} : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// Saves the root in range tests if the limit is squared as well: within 5 means at most 25.
constexpr float Distance_Squared(Vec2 a, Vec2 b) { return (a - b).Length_Squared(); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// From 0 to 8, t = 0.25 gives 2 and t = 1.5 runs past the end to 12.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Moves `from` toward `to` by at most `max_step`, landing exactly on `to` when it is that close.
inline Vec2 Move_Towards(Vec2 from, Vec2 to, float max_step)
{
    Vec2 delta = to - from;
    float dist = delta.Length();
    // The second test keeps the division below away from zero when max_step is negative and the
    // points coincide. Otherwise, going from (0, 0) to (10, 0) with a step of 4 scales delta by
    // 0.4 and gives (4, 0).
    if (dist <= max_step || dist < 1e-12f) return to;
    return from + delta * (max_step / dist);
}

struct Vec2_Int {
    int x = 0;
    int y = 0;

    constexpr Vec2_Int operator+(Vec2_Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2_Int operator-(Vec2_Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2_Int&) const = default;
    constexpr Vec2 To_Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts by itself wherever a Vec3 is expected, with z at 0.
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
};

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Channels run from 0 to 1 by convention but are not clamped; a default colour is opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color From_Bytes(int r, int g, int b, int a = 255)
    {
        // 51 becomes 0.2 and 255 becomes 1; values outside 0 to 255 pass through scaled, so 510
        // gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color With_Alpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An axis-aligned rectangle by its lower-left corner and size (y grows upward in the world).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Strict comparisons: spans 0 to 1 and 1 to 2 only touch, and 1 < 1 fails, so they do not
        // overlap.
        return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top();
    }
};

// Needs lo <= hi. NaN fails both comparisons and comes back unchanged, so callers must handle it
// themselves.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

} // namespace engine
