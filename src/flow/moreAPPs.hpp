#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The cross-promotion scene "more game scene": 40 game buttons, an ad box that its close
// button hides for 5 s, and the skip button into the kitchen.
class moreAPPs : public Controller {
public:
    SceneObject* AD = nullptr;

    static constexpr int games = 40;
    static void describe(ClassBuilder<moreAPPs>& c);

    void start() override;
    void skipbutton();
    void Cross();
    void ADgetactive();
    void openGame(int button);
};

} // namespace burger
