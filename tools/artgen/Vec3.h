#pragma once
// A small 3-D vector for the ray-marched pieces. Coordinates are the isometric world's own: x runs
// along a cell's i axis (up-right on screen), y along its j axis (down-right), z straight up.
#include <algorithm>
#include <cmath>

struct V3 {
    float x = 0, y = 0, z = 0;
    constexpr V3() = default;
    constexpr V3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr V3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr V3 operator-() const { return {-x, -y, -z}; }
    V3& operator+=(V3 o) { return *this = *this + o; }
    float Len() const { return std::sqrt(x * x + y * y + z * z); }
    V3 Norm() const {
        float l = Len();
        return l > 0 ? *this * (1 / l) : V3{0, 0, 1};
    }
};
inline float Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Abs(V3 a) {
    return {std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
}
inline V3 Max(V3 a, float m) {
    return {std::max(a.x, m), std::max(a.y, m), std::max(a.z, m)};
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Smooth(float e0, float e1, float v) {
    float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
