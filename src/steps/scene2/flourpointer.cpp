/*
 * Sets up the flour's drag as a table of rules and routes the next button out of the step. A press
 * goes through pressStepButton, which plays the sound, asks for an interstitial and half a second
 * later has loadingscenegetactive run; that sets the route flag before loading the loading scene.
 */
#include "steps/scene2/flourpointer.hpp"

namespace burger {

// Static, so the value outlasts the controller that set it.
bool flourpointer::scene2changetoscene3 = false;

namespace {
const DragRules flourpointerRules{.target = "flourcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {hide("flourShadow"), front("frigdhobject")},
    .afterMove = {hide("flourpointer1")},
    .heldPlacement = {ownImageOff(), show("flour2"), show("nextbotton"), front("pointers")}};
}

flourpointer::flourpointer() : StepChange(flourpointerRules) {}

void flourpointer::describe(ClassBuilder<flourpointer>& c) {
    BURGER_FIELD(c, flourpointer1);
    BURGER_FIELD(c, frigdhobject);
    BURGER_FIELD(c, flourShadow);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, pointers);
    BURGER_FIELD(c, flour2);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, loadingscenegetactive);
}

void flourpointer::onclick() { pressStepButton(nextbuttonaudio, &flourpointer::loadingscenegetactive, true); }

void flourpointer::loadingscenegetactive() { leaveFor(scene2changetoscene3); }

} // namespace burger
