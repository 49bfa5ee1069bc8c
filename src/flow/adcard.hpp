#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The placeholder card shown for each ad the ad service would show: marked as an ad,
// with a bar that fills while it waits and a close button once it has.
class adcard : public Controller {
public:
    SceneObject* closebutton = nullptr;
    Image* timer = nullptr;

    // A real interstitial may be closed after about 5 s; the placeholder a little sooner.
    static constexpr double closableAfter = 3;
    static void describe(ClassBuilder<adcard>& c);

    void create() override;
    void update() override;
    void closebuttongetactive();
    void close();
    // The back key closes the card once its close button shows.
    void back();

private:
    double shownAt_ = 0;
};

} // namespace burger
