#pragma once

#include "platform/Affine.hpp"
#include "platform/Vec.hpp"

#include <optional>

namespace burger {

class Collider;
class Image;
class SceneObject;

// A box or a circle that takes presses, kept in the frame it is drawn in: a collider's in
// the world, a picture's in its object's own frame, turned and scaled with it.
class PressShape {
public:
    static PressShape of(const Collider& collider);
    static PressShape of(const Image& image);

    bool contains(Vec2 world) const;
    // How far a world point lies outside it, in world units; 0 on it.
    float distance(Vec2 world) const;
    Vec2 centre() const { return centre_; }
    // Width and height in world units (a circle's diameter both ways).
    Vec2 size() const;
    // The same shape about the same centre, at least `side` world units across each way.
    PressShape grownTo(float side) const;

private:
    PressShape(Affine toFrame, Vec2 unit, Vec2 centre, bool circle, Vec2 half)
        : toFrame_(toFrame), unit_(unit), centre_(centre), circle_(circle), half_(half) {}
    Vec2 beyondEdge(Vec2 world) const; // frame units outside each edge, 0 within

    Affine toFrame_; // world to the shape's frame, its centre at the origin
    Vec2 unit_;      // world units per frame unit along each axis of the frame
    Vec2 centre_;    // world
    bool circle_;
    Vec2 half_;      // frame units: a box's half extents; a circle's radius, twice
};

// Where a press reaches an object. An object a child presses (a button, a tap response,
// an item to drag) takes presses over its own shape grown to at least `minimumSide`
// each way, so that a small picture is still easy to hit with a small finger; the shape
// itself, which the contacts use, and the picture stay as they are.
class PressArea {
public:
    // Safe-area units: 9 mm on a 6.1-inch phone held landscape, whose 1170 pixels at 460
    // per inch show the safe area's 640 units; more on any larger screen.
    static constexpr float minimumSide = 90.0f;

    // What takes a press exactly: the object's collider, or, where it has none, its
    // picture while enabled, unless the picture lets presses through.
    static std::optional<PressShape> ownShape(const SceneObject& object);
    // Whether a press on the object does something now: it is a button or answers taps,
    // or an enabled controller of it takes drags.
    static bool answersPress(const SceneObject& object);
    // Where the object takes presses now: its own shape, grown while it answers a press
    // and its picture, if it has one, shows.
    static std::optional<PressShape> now(const SceneObject& object);
    // Where an object a child presses (a button, something that answers taps, an item to
    // drag) takes presses whenever it can be pressed (its controllers enabled, its picture
    // shown), whatever its state now; none for other objects, and for one with neither
    // collider nor picture to press (a progress bar that runs an item's frame work).
    static std::optional<PressShape> whenPressable(const SceneObject& object);
    // How far a world point lies from what the child sees of the object: its picture
    // while shown, else its own shape; 0 on it.
    static float distanceFromPicture(const SceneObject& object, Vec2 world);
};

} // namespace burger
