#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The slicing step: the knife dragged through the bun, and the step's next and back
// buttons.
class knifedrag : public StepChange<DraggableItem> {
public:
    knifedrag();
    static void describe(ClassBuilder<knifedrag>& c);

    SceneObject *knife = nullptr, *knife2 = nullptr, *halfknife = nullptr, *bun2 = nullptr, *nextbotton = nullptr;
    AudioSource *nextbuttonaudio = nullptr, *backbuttonaudio = nullptr;

    static bool scene5changetoscene6; // route flag: on to "scene6"
    static bool scene5changetoscene4; // route flag: back to "scene 4"

    void onclick();
    void onclick2();
    void knifegetactive();
    void loadingscenegetactive();
    void loadingsceneactive();

protected:
    void reach(SceneObject& other) override;
};

} // namespace burger
