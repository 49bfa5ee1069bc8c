#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// A cooking step's small pause button, for a grown-up: it brings up the pause card over
// the step, which holds the step still. On Android the back key in a step does the same.
class pausebutton : public Controller {
public:
    static constexpr const char* card = "pause card";

    static void describe(ClassBuilder<pausebutton>& c);

    void start() override;
    void update() override;
    void onclick();
};

} // namespace burger
