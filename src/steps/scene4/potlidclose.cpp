/*
 * Drives the pot through two timed rounds with the lid closed, the bun being put in between them.
 * onclick and onclick1 close the pot and start a four-second wait; onclick2 opens it for the drag,
 * whose rules show burger2; onclick3 and burger4getactive turn that into burger4 in two seconds.
 * onclick4 and onclick6 run the second round, and onclick5 reveals nextbotton. The order rests on
 * which objects these handlers show and hide. Apart from this, update fills Bar.
 */
#include "steps/scene4/potlidclose.hpp"

namespace burger {

// Static, so the choice of route outlasts this controller when the loading scene comes up.
bool potlidclose::scene4changetoscene5 = false;
bool potlidclose::scene4changetoscene3 = false;

namespace {
// No `Onecollide`: every touch of the pot puts the bun in again.
const DragRules potlidcloseRules{.target = "potwithbun", .reached = DragRules::Reached::NotKept,
    .beforeMove = {animatorOff("burger1")},
    .onReach = {ownImageOff(), show("burger2")}};
}

potlidclose::potlidclose() : StepChange(potlidcloseRules) {}

void potlidclose::describe(ClassBuilder<potlidclose>& c) {
    BURGER_FIELD(c, Bar);
    BURGER_FIELD(c, potclose);
    BURGER_FIELD(c, powerbotton);
    BURGER_FIELD(c, potbottom);
    BURGER_FIELD(c, pointer);
    BURGER_FIELD(c, progressbar1);
    BURGER_FIELD(c, progressbar2);
    BURGER_FIELD(c, powerbotton2);
    BURGER_FIELD(c, powerbotton3);
    BURGER_FIELD(c, powerbotton1);
    BURGER_FIELD(c, powerbottonpointer);
    BURGER_FIELD(c, potwithbun);
    BURGER_FIELD(c, burger1);
    BURGER_FIELD(c, burger2);
    BURGER_FIELD(c, burger3);
    BURGER_FIELD(c, burger4);
    BURGER_FIELD(c, potbunpointer);
    BURGER_FIELD(c, loading2);
    BURGER_FIELD(c, potwithbun2);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, powerbotton4);
    BURGER_FIELD(c, potlidlock);
    BURGER_FIELD(c, beeg);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_OPERATION(c, Loadingbar);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick1);
    BURGER_OPERATION(c, powerbottongetactive);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, onclick3);
    BURGER_OPERATION(c, burger4getactive);
    BURGER_OPERATION(c, onclick4);
    BURGER_OPERATION(c, onclick6);
    BURGER_OPERATION(c, powerbuttongetactive1);
    BURGER_OPERATION(c, onclick5);
    BURGER_OPERATION(c, onclick7);
    BURGER_OPERATION(c, onclick8);
    BURGER_OPERATION(c, loadingscenegetactive);
    BURGER_OPERATION(c, loadingsceneactive);
}

void potlidclose::update() {
    StepChange::update();
    // The bar waits a second from the step's first frame, then fills a tenth a frame.
    if (firstFrame_ < 0) {
        firstFrame_ = time();
    }
    // A wait summed from frame times may end just short, say at 0.9999999; the margin counts that
    // as a full second.
    constexpr double rounding = 1e-6;
    if (time() - firstFrame_ >= 1.0 - rounding && Bar->fillAmount() < 1.0f) {
        Loadingbar();
    }
}

// From 0 the bar takes ten calls to reach the 1.0 that update tests for, one a frame, whatever the
// frame's length.
void potlidclose::Loadingbar() { Bar->setFillAmount(Bar->fillAmount() + 0.1f); }

void potlidclose::onclick() {
    potclose->setActive(true);
    potbottom->setActive(false);
    pointer->setActive(false);
    powerbottonpointer->setActive(true);
    powerbotton1->setActive(true);
}

void potlidclose::onclick1() {
    progressbar1->setActive(true);
    progressbar2->setActive(true);
    powerbotton2->setActive(true);
    powerbottonpointer->setActive(false);
    // During the four seconds powerbotton2 is shown without the pointer; powerbottongetactive then
    // swaps it for powerbotton and brings the pointer back.
    schedule(&potlidclose::powerbottongetactive, 4.0);
}

void potlidclose::powerbottongetactive() {
    powerbotton2->setActive(false);
    powerbotton->setActive(true);
    powerbottonpointer->setActive(true);
    burger3->setActive(false);
}

void potlidclose::onclick2() {
    potclose->setActive(false);
    potwithbun->setActive(true);
    powerbottonpointer->setActive(false);
    burger1->setActive(true);
    // potlidlock stays on from here until burger4getactive, through the drag and the two-second
    // wait after onclick3.
    potlidlock->setActive(true);
}

void potlidclose::onclick3() {
    burger3->setActive(true);
    burger2->setActive(false);
    beeg->setActive(true);
    schedule(&potlidclose::burger4getactive, 2.0);
}

void potlidclose::burger4getactive() {
    burger4->setActive(true);
    burger3->setActive(false);
    potbunpointer->setActive(true);
    potlidlock->setActive(false);
    beeg->setActive(false);
}

void potlidclose::onclick4() {
    potwithbun->setActive(false);
    burger4->setActive(false);
    potbunpointer->setActive(false);
    potclose->setActive(true);
    powerbotton4->setActive(true);
    powerbottonpointer->setActive(true);
}

void potlidclose::onclick6() {
    // progressbar2 is left as the first round set it; just progressbar1 is exchanged for loading2,
    // and this round waits two seconds instead of four.
    progressbar1->setActive(false);
    loading2->setActive(true);
    powerbottonpointer->setActive(false);
    powerbotton2->setActive(true);
    schedule(&potlidclose::powerbuttongetactive1, 2.0);
}

void potlidclose::powerbuttongetactive1() {
    powerbotton2->setActive(false);
    powerbotton3->setActive(true);
    powerbottonpointer->setActive(true);
}

void potlidclose::onclick5() {
    potclose->setActive(false);
    powerbottonpointer->setActive(true);
    potwithbun2->setActive(true);
    nextbotton->setActive(true);
}

void potlidclose::onclick7() { pressStepButton(nextbuttonaudio, &potlidclose::loadingscenegetactive, true); }

// This step's back button shows an interstitial too.
void potlidclose::onclick8() { pressStepButton(backbuttonaudio, &potlidclose::loadingsceneactive, true); }

// The flag goes by reference and is set before the scene load, so it already holds when loading
// begins.
void potlidclose::loadingscenegetactive() { leaveFor(scene4changetoscene5); }

void potlidclose::loadingsceneactive() { leaveFor(scene4changetoscene3); }

} // namespace burger
