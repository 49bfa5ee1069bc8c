#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The top bun of the assembly step, which closes the burger; and the step's next and
// back buttons.
class bundrag : public StepChange<DraggableItem> {
public:
    bundrag();
    static void describe(ClassBuilder<bundrag>& c);

    SceneObject *bun3 = nullptr, *bunshadow = nullptr, *nextbotton = nullptr, *bun2 = nullptr, *grid = nullptr,
                *grid2 = nullptr, *grid3 = nullptr, *plate2shadow = nullptr;
    AudioSource *nextbuttonaudio = nullptr, *backbuttonaudio = nullptr;

    static bool scene7changetoscene8; // route flag: on to "scene8"
    static bool scene7changetoscene6; // route flag: back to "scene6"

    void onclick1();
    void onclick2();
    void loadingscenegetactive();
    void loadingsceneactive();
};

} // namespace burger
