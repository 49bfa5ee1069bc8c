#pragma once

#include "platform/ControllerRegistry.hpp"
#include "steps/StepChange.hpp"

#include <cstdint>

namespace burger {

// The sides step: the three tab buttons of the side panels, the home button straight
// back to the menu, and the back button.
class drinkactive : public StepChange<Controller> {
public:
    static void describe(ClassBuilder<drinkactive>& c);

    SceneObject *grid2 = nullptr, *grid3 = nullptr, *grid4 = nullptr;
    AudioSource* backbuttonaudio = nullptr;

    static bool scene9changetoscene8; // route flag: back to "scene8"
    static std::int32_t friesselect;  // the side chosen last: 1 a drink, 2 popcorn, 3 fries

    void onclick();
    void onclick2();
    void onclick3();
    void onclick5();
    void onclick6();
    void loadingsceneactive();

private:
    void showPanel(const SceneObject* panel);
};

} // namespace burger
