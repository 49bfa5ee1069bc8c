#pragma once

#include "platform/ParticleSystem.hpp"
#include "platform/SceneObject.hpp"

#include <string>

namespace burger {

class AudioOutput;

// A cheer for the child when its object comes into view through the play (a step's next
// button: the step is done; the photo's frame): a sound among the game's own answers, and
// a burst drawn over the whole scene, which takes no press and changes nothing in it.
// What is in view when its scene opens was no doing of the child's and is not cheered.
class Celebration {
public:
    Celebration(const SceneObject& owner, std::string sound, float volume, ParticleSettings burst, Vec2 at,
                AudioOutput& output);

    // Takes the object's state as it is, uncheered.
    void settleShown();
    // Cheers if the object has come into view since the last look; the engine looks once a frame.
    void lookWhetherShown();
    void advance(double dt) { burst_.advance(dt); }
    const ParticleSystem& burst() const { return burst_; }

private:
    const SceneObject& owner_;
    std::string sound_;
    float volume_;
    AudioOutput& output_;
    SceneObject spot_; // where the burst comes from: in no scene, so drawn over all of it
    ParticleSystem burst_;
    bool wasShown_ = false;
};

} // namespace burger
