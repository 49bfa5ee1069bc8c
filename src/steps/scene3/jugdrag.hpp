#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The jug of the mixing step: into the bowl, then a tap pours the water; and the step's
// next and back buttons.
class jugdrag : public StepChange<DraggableItem> {
public:
    jugdrag();
    static void describe(ClassBuilder<jugdrag>& c);

    SceneObject* jugpointer = nullptr;
    ParticleSystem* particles = nullptr;
    SceneObject *jug3 = nullptr, *jug = nullptr, *jugshadow = nullptr, *jug2 = nullptr, *water = nullptr,
                *waterspread = nullptr, *nextbotton = nullptr;
    AudioSource *nextbuttonaudio = nullptr, *backbuttonaudio = nullptr;

    static bool scene3changetoscene4; // route flag: on to "scene 4"
    static bool scene3changetoscene2; // route flag: back to "scene 2"

    void prepare() override;
    void onclick();
    void jug2deactive();
    void onclick2();
    void onclick3();
    void loadingscenegetactive();
    void loadingsceneactive();
};

} // namespace burger
