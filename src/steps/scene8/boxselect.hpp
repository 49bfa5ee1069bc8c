#pragma once

#include "platform/ControllerRegistry.hpp"
#include "steps/StepChange.hpp"

#include <cstdint>

namespace burger {

// The box step: four boxes to tap, the chosen one marked by its shadow, and the step's
// next and back buttons.
class boxselect : public StepChange<Controller> {
public:
    static void describe(ClassBuilder<boxselect>& c);

    SceneObject *box6shadow = nullptr, *box7shadow = nullptr, *box8shadow = nullptr, *box5shadow = nullptr,
                *nextbotton = nullptr;
    AudioSource *nextbuttonaudio = nullptr, *backbuttonaudio = nullptr;

    static std::int32_t boxactive;    // the box chosen, 1 to 4; 0 while none is
    static bool scene8changetoscene9; // route flag: on to "scene9"
    static bool scene8changetoscene7; // route flag: back to "scene7"

    void onclick5();
    void onclick6();
    void loadingscenegetactive();
    void loadingsceneactive();

private:
    void choose(std::int32_t box);
};

} // namespace burger
