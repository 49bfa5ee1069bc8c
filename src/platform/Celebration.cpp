/*
 * Compares the owner's visibility with the last look and, when it has turned from hidden to shown,
 * plays the sound and starts the burst.
 */
#include "platform/Celebration.hpp"

#include "platform/AudioOutput.hpp"

namespace burger {

// spot_ is handed to burst_ here, so the class must declare it first.
Celebration::Celebration(const SceneObject& owner, std::string sound, float volume, ParticleSettings burst, Vec2 at,
                         AudioOutput& output)
    : owner_(owner), sound_(std::move(sound)), volume_(volume), output_(output), spot_(owner.name() + " cheer", -1),
      burst_(spot_, std::move(burst), false) {
    spot_.setPosition({at.x, at.y, 0});
}

void Celebration::settleShown() { wasShown_ = owner_.activeInHierarchy(); }

void Celebration::lookWhetherShown() {
    const bool shown = owner_.activeInHierarchy();
    if (shown && !wasShown_) {
        output_.playFeedback(sound_, volume_);
        burst_.play();
    }
    wasShown_ = shown;
}

} // namespace burger
