/*
 * Converts between screen pixels and world units by fitting a fixed safe area into the viewport
 * and centring it.
 */
#include "platform/Camera.hpp"

#include <algorithm>

namespace burger {

void Camera::setViewport(int widthPixels, int heightPixels) {
    // At least one pixel each way keeps the scale that screenToWorld divides by from becoming
    // zero.
    width_ = std::max(widthPixels, 1);
    height_ = std::max(heightPixels, 1);
}

float Camera::pixelsPerUnit() const {
    // The smaller ratio lets the whole safe area fit; the other direction gets equal margins.
    return std::min(static_cast<float>(width_) / safeWidth, static_cast<float>(height_) / safeHeight);
}

Vec2 Camera::safeAreaOrigin() const {
    const float s = pixelsPerUnit();
    return {(static_cast<float>(width_) - safeWidth * s) * 0.5f, (static_cast<float>(height_) - safeHeight * s) * 0.5f};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    const float s = pixelsPerUnit();
    const Vec2 origin = safeAreaOrigin();
    return {(screen.x - origin.x) / s, (screen.y - origin.y) / s, z_ + screen.z};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const float s = pixelsPerUnit();
    const Vec2 origin = safeAreaOrigin();
    return {origin.x + world.x * s, origin.y + world.y * s};
}

} // namespace burger
