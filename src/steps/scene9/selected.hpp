#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The last step's opening: the burger the child made, in the box the child chose.
class selected : public Controller {
public:
    static void describe(ClassBuilder<selected>& c);

    SceneObject *cucumberactive = nullptr, *onionactive = nullptr, *saledactive = nullptr, *tomatoactive = nullptr,
                *chees2active = nullptr, *chees1active = nullptr, *chees5active = nullptr, *chees6active = nullptr,
                *meet = nullptr, *chicken = nullptr, *box1 = nullptr, *box2 = nullptr, *box3 = nullptr,
                *box4 = nullptr, *shadow2 = nullptr, *shadow3 = nullptr, *shadow4 = nullptr, *shadow5 = nullptr;

    void start() override;
};

} // namespace burger
