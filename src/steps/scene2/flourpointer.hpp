#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The flour of the fridge step, the last ingredient, and the step's next button.
class flourpointer : public StepChange<DraggableItem> {
public:
    flourpointer();
    static void describe(ClassBuilder<flourpointer>& c);

    SceneObject *flourpointer1 = nullptr, *frigdhobject = nullptr, *flourShadow = nullptr, *nextbotton = nullptr,
                *pointers = nullptr, *flour2 = nullptr;
    AudioSource* nextbuttonaudio = nullptr;

    static bool scene2changetoscene3; // route flag: on to "scene 3"

    void onclick();
    void loadingscenegetactive();
};

} // namespace burger
