#pragma once

namespace burger {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// World positions: x to the right, y downward, in safe-area units; z is depth.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

} // namespace burger
