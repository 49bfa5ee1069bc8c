#include "steps/scene3/jugdrag.hpp"

namespace burger {

bool jugdrag::scene3changetoscene4 = false;
bool jugdrag::scene3changetoscene2 = false;

namespace {
const DragRules jugdragRules{.target = "collider",
    .beforeMove = {hide("jugshadow")},
    .afterMove = {hide("jugpointer")},
    .onReach = {ownImageOff(), show("jug2")}};
}

jugdrag::jugdrag() : StepChange(jugdragRules) {}

void jugdrag::describe(ClassBuilder<jugdrag>& c) {
    c.field("jugpointer", &jugdrag::jugpointer);
    c.field("particles", &jugdrag::particles);
    c.field("jug3", &jugdrag::jug3);
    c.field("jug", &jugdrag::jug);
    c.field("jugshadow", &jugdrag::jugshadow);
    c.field("jug2", &jugdrag::jug2);
    c.field("water", &jugdrag::water);
    c.field("waterspread", &jugdrag::waterspread);
    c.field("nextbotton", &jugdrag::nextbotton);
    c.field("nextbuttonaudio", &jugdrag::nextbuttonaudio);
    c.field("backbuttonaudio", &jugdrag::backbuttonaudio);
    c.operation("onclick", &jugdrag::onclick);
    c.operation("jug2deactive", &jugdrag::jug2deactive);
    c.operation("onclick2", &jugdrag::onclick2);
    c.operation("onclick3", &jugdrag::onclick3);
    c.operation("loadingscenegetactive", &jugdrag::loadingscenegetactive);
    c.operation("loadingsceneactive", &jugdrag::loadingsceneactive);
}

void jugdrag::prepare() {
    StepChange::prepare();
    require(jug2, FieldKind::Image, "jug2");
}

void jugdrag::onclick() {
    jug2->image()->setEnabled(false);
    jug3->setActive(true);
    water->setActive(true);
    waterspread->setActive(true);
    // Stopped at the pour and started once the water is in, so it always runs after.
    if (particles->isPlaying()) {
        particles->stop();
    }
    schedule("jug2deactive", 1.0);
}

void jugdrag::jug2deactive() {
    jug3->setActive(false);
    if (!particles->isPlaying()) {
        particles->play();
    }
    water->setActive(false);
    nextbotton->setActive(true);
}

void jugdrag::onclick2() { pressStepButton(nextbuttonaudio, "loadingscenegetactive", true); }

void jugdrag::onclick3() { pressStepButton(backbuttonaudio, "loadingsceneactive", false); }

void jugdrag::loadingscenegetactive() { leaveFor(scene3changetoscene4); }

void jugdrag::loadingsceneactive() { leaveFor(scene3changetoscene2); }

} // namespace burger
