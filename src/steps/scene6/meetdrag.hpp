#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

#include <cstdint>

namespace burger {

// The fried meat of the frying step, onto the plate; and the step's back button.
class meetdrag : public StepChange<DraggableItem> {
public:
    meetdrag();
    static void describe(ClassBuilder<meetdrag>& c);

    SceneObject* meet5 = nullptr;
    ParticleSystem* particles = nullptr;
    SceneObject *meetpointer = nullptr, *nextbotton = nullptr, *oilspread = nullptr;
    AudioSource* backbuttonaudio = nullptr;
    SceneObject* progressbar = nullptr;

    static std::int32_t meetactive;   // the patty chosen: 1 meat, 2 chicken; read by the later steps
    static bool scene6changetoscene5; // route flag: back to "scene5"

    void onclick();
    void onclick2();
    void loadingsceneactive();
};

} // namespace burger
