#pragma once

#include "platform/Vec.hpp"

namespace burger {

// The main camera: fits the 960 x 640 safe area whole and centred into the screen, so
// wider screens show more of the scene around it. Screen points are pixels from the
// top-left corner; world x and y are safe-area units, z is depth in front of the camera.
class Camera {
public:
    static constexpr float safeWidth = 960.0f;
    static constexpr float safeHeight = 640.0f;

    void setViewport(int widthPixels, int heightPixels);
    int viewportWidth() const { return width_; }
    int viewportHeight() const { return height_; }

    float z() const { return z_; }
    void setZ(float z) { z_ = z; }

    // Pixels per world unit.
    float pixelsPerUnit() const;
    // Where the safe area's top-left corner lies on the screen, in pixels.
    Vec2 safeAreaOrigin() const;

    // A screen point with a depth in front of the camera, to a world point.
    Vec3 screenToWorld(Vec3 screen) const;
    Vec2 worldToScreen(Vec2 world) const;

private:
    int width_ = 960;
    int height_ = 640;
    float z_ = 0;
};

} // namespace burger
