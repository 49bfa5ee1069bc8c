/*
 * Carries the fried meat to `plate`, where `meet5` replaces its own image, the next button shows
 * and meetactive becomes 1. frichikendrag writes 2 to the same static, so the last item to reach
 * the plate decides the patty. onclick2 goes back by way of loadingsceneactive.
 */
#include "steps/scene6/meetdrag.hpp"

namespace burger {

bool meetdrag::scene6changetoscene5 = false;
// At 0 no patty is chosen, and platedrag then shows neither.
std::int32_t meetdrag::meetactive = 0;

namespace {
const DragRules meetdragRules{.target = "plate",
    .afterMove = {hide("meetpointer"), hide("progressbar"), stopIfPlaying("particles")},
    .onReach = {ownImageOff(), show("nextbotton"), hide("oilspread"), show("meet5"),
        choose(&meetdrag::meetactive, 1)}};
}

meetdrag::meetdrag() : StepChange(meetdragRules) {}

void meetdrag::describe(ClassBuilder<meetdrag>& c) {
    BURGER_FIELD(c, meet5);
    BURGER_FIELD(c, particles);
    BURGER_FIELD(c, meetpointer);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, oilspread);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_FIELD(c, progressbar);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, loadingsceneactive);
}

// Bound to no button of the step: the loading screen with no flag, which opens the first step.
void meetdrag::onclick() { loadScene("loadingscene"); }

void meetdrag::onclick2() { pressStepButton(backbuttonaudio, &meetdrag::loadingsceneactive, false); }

void meetdrag::loadingsceneactive() { leaveFor(scene6changetoscene5); }

} // namespace burger
