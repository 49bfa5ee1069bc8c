#pragma once

#include "platform/Vec.hpp"

namespace burger {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine compose(Vec2 translate, float rotationDegrees, Vec2 scale);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
    // Length of the transformed unit axes, used to size sprites and colliders.
    Vec2 axisScale() const;
    float rotationDegrees() const;
};

} // namespace burger
