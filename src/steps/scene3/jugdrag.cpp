/*
 * Runs the jug from drag to pour, then leaves the step by either button. The rules show jug2 at
 * the collider, onclick starts the pour, and one second later jug2deactive ends it and reveals
 * nextbotton. Both buttons go through pressStepButton, whose delayed operation sets one of two
 * static route flags and loads the loading scene.
 */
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
    BURGER_FIELD(c, jugpointer);
    BURGER_FIELD(c, particles);
    BURGER_FIELD(c, jug3);
    BURGER_FIELD(c, jug);
    BURGER_FIELD(c, jugshadow);
    BURGER_FIELD(c, jug2);
    BURGER_FIELD(c, water);
    BURGER_FIELD(c, waterspread);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, jug2deactive);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, onclick3);
    BURGER_OPERATION(c, loadingscenegetactive);
    BURGER_OPERATION(c, loadingsceneactive);
}

void jugdrag::prepare() {
    StepChange::prepare();
    require(jug2, FieldKind::Image, "jug2");
}

void jugdrag::onclick() {
    // Just the image goes off: jug2 itself stays active while jug3 is shown.
    jug2->image()->setEnabled(false);
    jug3->setActive(true);
    water->setActive(true);
    waterspread->setActive(true);
    // Stopped at the pour and started once the water is in, so it always runs after.
    if (particles->isPlaying()) {
        particles->stop();
    }
    schedule(&jugdrag::jug2deactive, 1.0);
}

void jugdrag::jug2deactive() {
    jug3->setActive(false);
    if (!particles->isPlaying()) {
        particles->play();
    }
    // Of the three objects switched on by onclick, waterspread alone is left on.
    water->setActive(false);
    nextbotton->setActive(true);
}

void jugdrag::onclick2() { pressStepButton(nextbuttonaudio, &jugdrag::loadingscenegetactive, true); }

// The false leaves out the interstitial that onclick2 asks for.
void jugdrag::onclick3() { pressStepButton(backbuttonaudio, &jugdrag::loadingsceneactive, false); }

void jugdrag::loadingscenegetactive() { leaveFor(scene3changetoscene4); }

void jugdrag::loadingsceneactive() { leaveFor(scene3changetoscene2); }

} // namespace burger
