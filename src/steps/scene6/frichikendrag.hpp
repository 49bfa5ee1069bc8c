#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The fried chicken of the frying step, onto the plate: it stays wherever it is let go
// and is picked up from there; and the step's next button, which both paths use.
class frichikendrag : public StepChange<DraggableItem> {
public:
    frichikendrag();
    static void describe(ClassBuilder<frichikendrag>& c);

    SceneObject *chiken5 = nullptr, *chiken2 = nullptr, *chikenpointer = nullptr;
    ParticleSystem* particles = nullptr;
    SceneObject *nextbotton = nullptr, *oilspread = nullptr;
    AudioSource* nextbuttonaudio = nullptr;
    SceneObject *lock4 = nullptr, *powerbutton4 = nullptr;

    static bool scene6changetoscene7; // route flag: on to "scene7"

    void onclick1();
    void loadingscenegetactive();
};

} // namespace burger
