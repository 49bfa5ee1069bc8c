/*
 * Closes the burger and leaves the step. Dragging brings `bun2` to the front and puts away the
 * grids; reaching `platesh` swaps it for `bun3` and shows the next button. Both buttons go through
 * pressStepButton to a method that hands leaveFor one of the two static flags.
 */
#include "steps/scene7/bundrag.hpp"

namespace burger {

bool bundrag::scene7changetoscene8 = false;
bool bundrag::scene7changetoscene6 = false;

namespace {
// Once placed, the dragged bun stays in view until its drag ends, then goes.
const DragRules bundragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::EndGate,
    .afterMove = {front("bun2"), hide("bunshadow"), hide("grid"), hide("grid3"), hide("grid2")},
    .onReach = {show("bun3"), show("nextbotton"), hide("bun2"), front("bun3"), hide("plate2shadow")}};
}

bundrag::bundrag() : StepChange(bundragRules) {}

void bundrag::describe(ClassBuilder<bundrag>& c) {
    BURGER_FIELD(c, bun3);
    BURGER_FIELD(c, bunshadow);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, bun2);
    BURGER_FIELD(c, grid);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, plate2shadow);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_OPERATION(c, onclick1);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, loadingscenegetactive);
    BURGER_OPERATION(c, loadingsceneactive);
}

void bundrag::onclick1() { pressStepButton(nextbuttonaudio, &bundrag::loadingscenegetactive, true); }

// Going back differs from going on in its sound, its leaving method and the final false, as it
// does in knifedrag.
void bundrag::onclick2() { pressStepButton(backbuttonaudio, &bundrag::loadingsceneactive, false); }

void bundrag::loadingscenegetactive() { leaveFor(scene7changetoscene8); }

void bundrag::loadingsceneactive() { leaveFor(scene7changetoscene6); }

} // namespace burger
