/*
 * Builds, combines and inverts 2D transforms, and reads scale and rotation back from them.
 */
#include "platform/Affine.hpp"

#include <cmath>
#include <numbers>

namespace burger {

// Scales first, then rotates, then translates: with scale (2, 1) and 90 degrees, the point (1, 0)
// becomes (0, 2) before the translation.
Affine Affine::compose(Vec2 translate, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translate.x, translate.y};
}

// The right operand is applied to a point first.
Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
            b * m.c + d * m.d,         a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A scale of 0 on an axis has no inverse; the result then sends every point to the origin
    // instead of dividing by zero.
    if (det == 0.0f) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Vec2 Affine::axisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

float Affine::rotationDegrees() const {
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace burger
