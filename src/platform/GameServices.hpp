#pragma once

#include "platform/Camera.hpp"
#include "platform/SoundSwitch.hpp"
#include "platform/CardLayer.hpp"
#include "platform/ParentalGate.hpp"
#include "platform/TouchFeedback.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

class AdService;
class AudioOutput;
class Device;

// What the engine lends to every controller of the running scene.
class GameServices {
public:
    GameServices(Device& theDevice, AudioOutput& speakers, AdService& theAds)
        : device(theDevice), sound(speakers), audio(sound), ads(theAds), gate(theDevice, cards, now) {}

    Device& device;
    SoundSwitch sound;  // whether the game is heard at all
    AudioOutput& audio; // through the switch
    AdService& ads;
    Camera camera;
    // The card over the scene, and the gate every web address passes.
    CardLayer cards;
    ParentalGate gate;
    // The pop, the boop and the glide home that answer a touch on an item.
    TouchFeedback touch{audio};
    double now = 0;      // game time in seconds
    long long frame = 0; // frames run since the game began
    // The scene to load at the end of this frame; the last request wins.
    std::optional<std::string> requestedScene;
    // The scenes likely to come next, and the cards likely to show over this one, so that
    // they can be made ready meanwhile.
    std::vector<std::string> scenesAhead;
    std::vector<std::string> cardsAhead;
};

} // namespace burger
