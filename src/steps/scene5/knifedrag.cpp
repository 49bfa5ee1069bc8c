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
    c.field("knife", &knifedrag::knife);
    c.field("knife2", &knifedrag::knife2);
    c.field("halfknife", &knifedrag::halfknife);
    c.field("bun2", &knifedrag::bun2);
    c.field("nextbotton", &knifedrag::nextbotton);
    c.field("nextbuttonaudio", &knifedrag::nextbuttonaudio);
    c.field("backbuttonaudio", &knifedrag::backbuttonaudio);
    c.operation("onclick", &knifedrag::onclick);
    c.operation("onclick2", &knifedrag::onclick2);
    c.operation("knifegetactive", &knifedrag::knifegetactive);
    c.operation("loadingscenegetactive", &knifedrag::loadingscenegetactive);
    c.operation("loadingsceneactive", &knifedrag::loadingsceneactive);
}

// Every touch of the bun cuts again, each with its own ending 3 s later.
void knifedrag::reach(SceneObject&) { schedule("knifegetactive", 3.0); }

void knifedrag::knifegetactive() {
    halfknife->setActive(false);
    knife2->setActive(true);
    bun2->setActive(true);
    nextbotton->setActive(true);
}

void knifedrag::onclick() { pressStepButton(nextbuttonaudio, "loadingscenegetactive", true); }

void knifedrag::onclick2() { pressStepButton(backbuttonaudio, "loadingsceneactive", false); }

void knifedrag::loadingscenegetactive() { leaveFor(scene5changetoscene6); }

void knifedrag::loadingsceneactive() { leaveFor(scene5changetoscene4); }

} // namespace burger
