#pragma once

#include "platform/Vec.hpp"

#include <vector>

namespace burger {

class AudioOutput;
class SceneObject;

// An object drawn away from where it stands, by `offset` world units.
struct DrawOffset {
    const SceneObject* object;
    Vec2 offset;
};

// The game's own answer to a touch on an item, beside what the item's step does: a soft
// pop when it is picked up; let go away from its target, a soft boop, and while it stands
// back at rest at once (all the steps read), it is drawn gliding there from where it was
// let go. Heard and drawn only.
class TouchFeedback {
public:
    static constexpr double glideSeconds = 0.25;
    static constexpr const char* pickupSound = "pop";
    static constexpr const char* homeSound = "boop";

    explicit TouchFeedback(AudioOutput& audio) : audio_(audio) {}

    // The item follows the finger from now: a glide home it was on ends.
    void pickedUp(const SceneObject& item);
    // The item stands at rest again, let go at `from` at game time `now`.
    void wentHome(const SceneObject& item, Vec3 from, double now);
    // The glides under way at `now`, each as the offset its item is drawn at; a glide ends
    // early when the item is put elsewhere.
    std::vector<DrawOffset> glides(double now) const;
    // A new scene: the old one's items are gone.
    void clear() { glides_.clear(); }

private:
    struct Glide {
        const SceneObject* item;
        Vec3 from;
        Vec3 home;
        double start;
    };

    AudioOutput& audio_;
    std::vector<Glide> glides_;
};

} // namespace burger
