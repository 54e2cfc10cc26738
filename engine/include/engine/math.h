/*
 * Supplies the plain float value types and scalar helpers for positions, colours, rectangles and
 * angles. Everything here works on copies and keeps no state, so calls need no particular order;
 * only the compound assignments change their object. Vec2 widens to Vec3 implicitly, while going
 * back takes an explicit xy(). Angles are passed in degrees and turned into radians only where the
 * trigonometry needs them.
 */
#pragma once
// Small value types: vectors, colours, rectangles, and the scalar helpers the game needs.
#include <algorithm>
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero s is not caught: the result is infinite or NaN, so check a length before dividing by
    // it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison per component; for computed values compare with a tolerance, as
    // Mathf::Approximately does for scalars.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Left implicit so a Vec2 fits wherever a Vec3 is expected; z becomes 0, which drops any depth
    // the target had.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
};

// RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // From 0xRRGGBB and an alpha 0..1.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Each mask keeps one byte, so bits above the lowest 24 are ignored and alpha comes only
        // from the parameter. 0xFF8000 gives r = 1, g = 128/255 (about 0.502), b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position of the lower-left (world) or top-left (screen) corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // Edges count as inside, unlike in Overlaps: a rectangle at 0 with width 2 contains x = 2, yet
    // does not overlap a neighbour starting at x = 2.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) {
    // The upper bound is applied last, so hi wins if lo > hi. A NaN passes through unchanged.
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Two Vec2 arguments also land here through the implicit widening, and the result is then a Vec3
// with z = 0.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    // The tolerance is absolute, not scaled to the values: near 1000 neighbouring floats are about
    // 6e-5 apart, so the default eps accepts only equal ones.
    return std::fabs(a - b) <= eps;
}
// Angle difference in degrees wrapped into (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference and leaves it within (-360, 360), so one correction is
    // enough. From 350 to 10: -340, then +360 gives 20. Exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
inline Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    // Counter-clockwise where y points up: (1, 0) by 90 degrees gives about (0, 1). In top-left
    // screen coordinates the same turn looks clockwise.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace Mathf

} // namespace eng
