/*
 * Small value types that are copied freely and hold no resources. Comparisons are exact, component
 * by component, with no tolerance for rounding. The two box types treat their edges differently:
 * Bounds includes its far sides, Rect does not.
 */
#pragma once
// Plain value types shared by the engine and the game: points, colours, boxes.
#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion, so a Vec2 can be passed where a Vec3 is
    // expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    // Does not check k: dividing by zero gives infinities or NaN, so callers must test first.
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr Vec2 xy() const { return {x, y}; }
};

struct Color {
    // The default is opaque white, which leaves a picture unchanged when multiplied in as a tint.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned box given by centre and half sizes, as colliders report it.
struct Bounds {
    // The extents are half sizes: centre 5 with extent 2 spans 3 to 7.
    Vec3 center, extents;
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2; }
    bool Contains(Vec3 p) const {
        Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vec3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
        // The boxes meet only if their ranges overlap on all three axes. Touching counts: centres
        // 0 and 2 with extents 1 share x = 1. Flat boxes with zero z extent therefore still meet
        // when their z is equal.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};

// 2-D rectangle given by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one: with x 0, width 10 beside x 10, the point 10 is in the second. Zero width or height
    // contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};
