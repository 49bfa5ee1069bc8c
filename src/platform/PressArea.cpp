/*
 * Works out where an object can be pressed and how far a point lies from it. A PressShape holds
 * half sizes in a frame centred on the shape, with the scale from that frame to the world; every
 * test first brings the world point into the frame. PressArea picks the collider or the picture as
 * the shape and grows it to a minimum side where a press does something.
 */
#include "platform/PressArea.hpp"

#include "platform/Components.hpp"
#include "platform/Controller.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

PressShape PressShape::of(const Collider& collider) {
    const Collider::Bounds b = collider.worldBounds();
    // The bounds are already in world units, so the frame only moves the centre to the origin and
    // its scale is 1.
    const Affine toFrame{1, 0, 0, 1, -b.centre.x, -b.centre.y};
    const bool circle = b.shape == Collider::Shape::Circle;
    return {toFrame, {1, 1}, b.centre, circle, circle ? Vec2{b.half.x, b.half.x} : b.half};
}

PressShape PressShape::of(const Image& image) {
    const Affine world = image.object().worldTransform();
    // The half size stays unscaled, as the inverse transform undoes scale and turn: a picture 100
    // wide drawn at scale 2 has a half width of 50 and a size of 200.
    return {world.inverse(), world.axisScale(), world.apply({0, 0}), false, image.size() * 0.5f};
}

// How far the point lies outside, in frame units, zero on an axis where it is within. A circle
// gives its radial excess as x alone.
Vec2 PressShape::beyondEdge(Vec2 world) const {
    const Vec2 p = toFrame_.apply(world);
    if (circle_) {
        const float r = std::hypot(p.x, p.y);
        return {std::max(r - half_.x, 0.0f), 0};
    }
    return {std::max(std::fabs(p.x) - half_.x, 0.0f), std::max(std::fabs(p.y) - half_.y, 0.0f)};
}

bool PressShape::contains(Vec2 world) const {
    const Vec2 out = beyondEdge(world);
    return out.x <= 0 && out.y <= 0;
}

float PressShape::distance(Vec2 world) const {
    const Vec2 out = beyondEdge(world);
    // Each axis is scaled to world units before the two are joined, as the scales can differ.
    return std::hypot(out.x * unit_.x, out.y * unit_.y);
}

Vec2 PressShape::size() const { return {2 * half_.x * unit_.x, 2 * half_.y * unit_.y}; }

PressShape PressShape::grownTo(float side) const {
    // In frame units; an axis drawn at no size stays so.
    const auto grow = [side](float half, float unit) { return unit > 0 ? std::max(half, side * 0.5f / unit) : half; };
    PressShape grown = *this;
    grown.half_ = {grow(half_.x, unit_.x), grow(half_.y, unit_.y)};
    return grown;
}

std::optional<PressShape> PressArea::ownShape(const SceneObject& object) {
    // A collider takes precedence over the picture, and counts even while the picture is disabled.
    if (const Collider* collider = object.collider()) {
        return PressShape::of(*collider);
    }
    const Image* image = object.image();
    if (!image || !image->enabled() || !image->touchable()) {
        return std::nullopt;
    }
    return PressShape::of(*image);
}

namespace {

bool pressed(const SceneObject& object, bool enabledOnly) {
    if (object.button() || object.tapResponse()) {
        return true;
    }
    return std::any_of(object.controllers().begin(), object.controllers().end(),
                       [&](const auto& c) { return c->takesDrag() && (c->enabled() || !enabledOnly); });
}

} // namespace

bool PressArea::answersPress(const SceneObject& object) { return pressed(object, true); }

std::optional<PressShape> PressArea::now(const SceneObject& object) {
    std::optional<PressShape> shape = ownShape(object);
    const Image* image = object.image();
    // An object with a collider but a disabled picture keeps its shape ungrown.
    if (shape && answersPress(object) && (!image || image->enabled())) {
        shape = shape->grownTo(minimumSide);
    }
    return shape;
}

// Unlike now, this disregards whether the picture and the drag controllers are enabled at the
// moment.
std::optional<PressShape> PressArea::whenPressable(const SceneObject& object) {
    if (!pressed(object, false)) {
        return std::nullopt;
    }
    if (const Collider* collider = object.collider()) {
        return PressShape::of(*collider).grownTo(minimumSide);
    }
    const Image* image = object.image();
    if (!image || !image->touchable()) {
        return std::nullopt;
    }
    return PressShape::of(*image).grownTo(minimumSide);
}

float PressArea::distanceFromPicture(const SceneObject& object, Vec2 world) {
    // The visible picture is measured even where a collider decides the press, so hitTest favours
    // what is seen nearest the finger.
    if (const Image* image = object.image(); image && image->enabled()) {
        return PressShape::of(*image).distance(world);
    }
    const std::optional<PressShape> shape = ownShape(object);
    return shape ? shape->distance(world) : 0.0f;
}

} // namespace burger
