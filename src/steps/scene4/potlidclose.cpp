#include "steps/scene4/potlidclose.hpp"

namespace burger {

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
    c.field("Bar", &potlidclose::Bar);
    c.field("potclose", &potlidclose::potclose);
    c.field("powerbotton", &potlidclose::powerbotton);
    c.field("potbottom", &potlidclose::potbottom);
    c.field("pointer", &potlidclose::pointer);
    c.field("progressbar1", &potlidclose::progressbar1);
    c.field("progressbar2", &potlidclose::progressbar2);
    c.field("powerbotton2", &potlidclose::powerbotton2);
    c.field("powerbotton3", &potlidclose::powerbotton3);
    c.field("powerbotton1", &potlidclose::powerbotton1);
    c.field("powerbottonpointer", &potlidclose::powerbottonpointer);
    c.field("potwithbun", &potlidclose::potwithbun);
    c.field("burger1", &potlidclose::burger1);
    c.field("burger2", &potlidclose::burger2);
    c.field("burger3", &potlidclose::burger3);
    c.field("burger4", &potlidclose::burger4);
    c.field("potbunpointer", &potlidclose::potbunpointer);
    c.field("loading2", &potlidclose::loading2);
    c.field("potwithbun2", &potlidclose::potwithbun2);
    c.field("nextbotton", &potlidclose::nextbotton);
    c.field("powerbotton4", &potlidclose::powerbotton4);
    c.field("potlidlock", &potlidclose::potlidlock);
    c.field("beeg", &potlidclose::beeg);
    c.field("nextbuttonaudio", &potlidclose::nextbuttonaudio);
    c.field("backbuttonaudio", &potlidclose::backbuttonaudio);
    c.operation("Loadingbar", &potlidclose::Loadingbar);
    c.operation("onclick", &potlidclose::onclick);
    c.operation("onclick1", &potlidclose::onclick1);
    c.operation("powerbottongetactive", &potlidclose::powerbottongetactive);
    c.operation("onclick2", &potlidclose::onclick2);
    c.operation("onclick3", &potlidclose::onclick3);
    c.operation("burger4getactive", &potlidclose::burger4getactive);
    c.operation("onclick4", &potlidclose::onclick4);
    c.operation("onclick6", &potlidclose::onclick6);
    c.operation("powerbuttongetactive1", &potlidclose::powerbuttongetactive1);
    c.operation("onclick5", &potlidclose::onclick5);
    c.operation("onclick7", &potlidclose::onclick7);
    c.operation("onclick8", &potlidclose::onclick8);
    c.operation("loadingscenegetactive", &potlidclose::loadingscenegetactive);
    c.operation("loadingsceneactive", &potlidclose::loadingsceneactive);
}

void potlidclose::update() {
    StepChange::update();
    // The bar waits a second from the step's first frame, then fills a tenth a frame.
    if (firstFrame_ < 0) {
        firstFrame_ = time();
    }
    constexpr double rounding = 1e-6;
    if (time() - firstFrame_ >= 1.0 - rounding && Bar->fillAmount() < 1.0f) {
        Loadingbar();
    }
}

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
    schedule("powerbottongetactive", 4.0);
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
    potlidlock->setActive(true);
}

void potlidclose::onclick3() {
    burger3->setActive(true);
    burger2->setActive(false);
    beeg->setActive(true);
    schedule("burger4getactive", 2.0);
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
    progressbar1->setActive(false);
    loading2->setActive(true);
    powerbottonpointer->setActive(false);
    powerbotton2->setActive(true);
    schedule("powerbuttongetactive1", 2.0);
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

void potlidclose::onclick7() { pressStepButton(nextbuttonaudio, "loadingscenegetactive", true); }

// This step's back button shows an interstitial too.
void potlidclose::onclick8() { pressStepButton(backbuttonaudio, "loadingsceneactive", true); }

void potlidclose::loadingscenegetactive() { leaveFor(scene4changetoscene5); }

void potlidclose::loadingsceneactive() { leaveFor(scene4changetoscene3); }

} // namespace burger
