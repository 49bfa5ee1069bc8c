#pragma once

#include "interaction/DraggableItem.hpp"
#include "steps/StepChange.hpp"

namespace burger {

// The baking step: the bun (this controller's own object) into the pot, the pot closed,
// heated, opened, and the whole chain of taps that leads there; the step's progress bar
// and its next and back buttons.
class potlidclose : public StepChange<DraggableItem> {
public:
    potlidclose();
    static void describe(ClassBuilder<potlidclose>& c);

    Image* Bar = nullptr;
    SceneObject *potclose = nullptr, *powerbotton = nullptr, *potbottom = nullptr, *pointer = nullptr,
                *progressbar1 = nullptr, *progressbar2 = nullptr, *powerbotton2 = nullptr, *powerbotton3 = nullptr,
                *powerbotton1 = nullptr, *powerbottonpointer = nullptr, *potwithbun = nullptr, *burger1 = nullptr,
                *burger2 = nullptr, *burger3 = nullptr, *burger4 = nullptr, *potbunpointer = nullptr,
                *loading2 = nullptr, *potwithbun2 = nullptr, *nextbotton = nullptr, *powerbotton4 = nullptr,
                *potlidlock = nullptr, *beeg = nullptr;
    AudioSource *nextbuttonaudio = nullptr, *backbuttonaudio = nullptr;

    static bool scene4changetoscene5; // route flag: on to "scene5"
    static bool scene4changetoscene3; // route flag: back to "scene 3"

    void update() override;
    void Loadingbar();
    void onclick();
    void onclick1();
    void powerbottongetactive();
    void onclick2();
    void onclick3();
    void burger4getactive();
    void onclick4();
    void onclick6();
    void powerbuttongetactive1();
    void onclick5();
    void onclick7();
    void onclick8();
    void loadingscenegetactive();
    void loadingsceneactive();

private:
    double firstFrame_ = -1;
};

} // namespace burger
