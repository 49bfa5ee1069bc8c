#pragma once

#include "platform/Vec.hpp"

#include <vector>

namespace burger {

class Scene;
class SceneObject;

// What a resting game draws as its hint: the items that pulse and how large they are
// drawn at this moment. Drawn only: nothing in the scene changes.
struct Pulse {
    std::vector<const SceneObject*> items;
    float scale = 1.0f;

    bool covers(const SceneObject& object) const;
};

// When no press has come for a while, every item a press could pick up now pulses
// gently until the next press, so a child who does not know what to do sees what to take.
class RestingHint {
public:
    static constexpr double restSeconds = 5.0;
    static constexpr double beatSeconds = 1.0;
    static constexpr float swell = 0.06f; // the largest growth, a part of the item's size

    // A press, or a scene opening, at game time `now`: the rest begins again.
    void restart(double now) { since_ = now; }
    bool resting(double now) const { return now - since_ >= restSeconds; }
    // The pulse at `now`; no items while the game is not resting.
    Pulse pulse(const Scene& scene, double now) const;

    // Where a press on the object lands: its collider's centre, or its place without one.
    static Vec2 pressPoint(const SceneObject& object);
    // Shown, and the object a press at its press point reaches (no lock mark over it).
    static bool reachable(const Scene& scene, const SceneObject& object);

private:

    double since_ = 0;
};

} // namespace burger
