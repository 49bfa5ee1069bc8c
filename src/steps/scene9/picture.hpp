#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The photo of the finished order: the frame over a dark layer, a flash, the side
// panels gone and the chosen things shown; the camera leaves the picture 0.5 s later.
class picture : public Controller {
public:
    static void describe(ClassBuilder<picture>& c);

    SceneObject *frame = nullptr, *cucumberactive = nullptr, *onionactive = nullptr, *saledactive = nullptr,
                *tomatoactive = nullptr, *chees2active = nullptr, *chees1active = nullptr, *meet = nullptr,
                *chicken = nullptr, *box1 = nullptr, *box2 = nullptr, *box3 = nullptr, *box4 = nullptr,
                *blacklayer = nullptr, *drink = nullptr, *fries = nullptr, *popcorn = nullptr, *grid = nullptr,
                *grid2 = nullptr, *grid3 = nullptr, *grid4 = nullptr, *flash = nullptr, *camera = nullptr,
                *botton = nullptr;
    AudioSource* camerabuttonaudio = nullptr;

    void onclick2();
    void cameradeactive();
};

} // namespace burger
