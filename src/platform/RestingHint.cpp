#include "platform/RestingHint.hpp"

#include "platform/Controller.hpp"
#include "platform/PointerDispatch.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace burger {

bool Pulse::covers(const SceneObject& object) const {
    return std::find(items.begin(), items.end(), &object) != items.end();
}

Vec2 RestingHint::pressPoint(const SceneObject& object) {
    const Vec3 p = object.position();
    return object.collider() ? object.collider()->worldBounds().centre : Vec2{p.x, p.y};
}

bool RestingHint::reachable(const Scene& scene, const SceneObject& object) {
    if (!object.activeInHierarchy()) { // many items wait hidden: no hit test for them
        return false;
    }
    // A lock mark, or anything else that takes the press above the item, keeps it from the finger.
    return PointerDispatch::hitTest(scene, pressPoint(object)) == &object;
}

Pulse RestingHint::pulse(const Scene& scene, double now) const {
    Pulse pulse;
    if (!resting(now)) {
        return pulse;
    }
    // From 1 up to 1 + swell and back each beat, starting at rest size so it begins softly.
    const double beat = (now - since_ - restSeconds) / beatSeconds;
    pulse.scale = 1.0f + swell * static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * beat));
    for (const Controller* c : scene.controllers()) {
        const SceneObject& object = c->object();
        if (c->takesDrag() && c->enabled() && c->awaitsPickUp() && !pulse.covers(object) &&
            reachable(scene, object)) {
            pulse.items.push_back(&object);
        }
    }
    return pulse;
}

} // namespace burger
