/*
 * Cuts the bun by drag. Reaching `bun1` turns off the dragged object's own image and shows
 * `halfknife` through the rules, while reach() only starts the timer whose end, knifegetactive,
 * brings the cut bun and the next button. The two button handlers give pressStepButton the method
 * that leaves the step, and that method hands leaveFor the static flag of its route.
 */
#include "steps/scene5/knifedrag.hpp"

namespace burger {

bool knifedrag::scene5changetoscene6 = false;
bool knifedrag::scene5changetoscene4 = false;

namespace {
const DragRules knifedragRules{.depth = 700, .target = "bun1",
    .beforeMove = {animatorOff("knife")},
    .onReach = {ownImageOff(), show("halfknife")}};
}

knifedrag::knifedrag() : StepChange(knifedragRules) {}

void knifedrag::describe(ClassBuilder<knifedrag>& c) {
    BURGER_FIELD(c, knife);
    BURGER_FIELD(c, knife2);
    BURGER_FIELD(c, halfknife);
    BURGER_FIELD(c, bun2);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, knifegetactive);
    BURGER_OPERATION(c, loadingscenegetactive);
    BURGER_OPERATION(c, loadingsceneactive);
}

// Every touch of the bun cuts again, each with its own ending 3 s later.
void knifedrag::reach(SceneObject&) { schedule(&knifedrag::knifegetactive, 3.0); }

// Touches at 0 s and 2 s end at 3 s and 5 s: the first already hides `halfknife`, and the second
// finds everything set.
void knifedrag::knifegetactive() {
    halfknife->setActive(false);
    knife2->setActive(true);
    bun2->setActive(true);
    nextbotton->setActive(true);
}

void knifedrag::onclick() { pressStepButton(nextbuttonaudio, &knifedrag::loadingscenegetactive, true); }

void knifedrag::onclick2() { pressStepButton(backbuttonaudio, &knifedrag::loadingsceneactive, false); }

void knifedrag::loadingscenegetactive() { leaveFor(scene5changetoscene6); }

void knifedrag::loadingsceneactive() { leaveFor(scene5changetoscene4); }

} // namespace burger
