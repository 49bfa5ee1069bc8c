/*
 * Carries the fried chicken to `plate`, where its own image gives way to `chiken5` and the next
 * button appears. Arrival also stores 2 in meetdrag::meetactive, the static shared with the meat
 * path, and platedrag later reads it to pick the patty. onclick1 leaves the step by way of
 * loadingscenegetactive.
 */
#include "steps/scene6/frichikendrag.hpp"

#include "steps/scene6/meetdrag.hpp"

namespace burger {

bool frichikendrag::scene6changetoscene7 = false;

namespace {
// The effect's end turns the cooker off: only at a drag event while it still plays.
const DragRules frichikendragRules{.target = "plate", .capture = DragRules::Capture::Never,
    .release = DragRules::Release::Stay,
    .afterMove = {hide("chiken2"), hide("chikenpointer"), stopIfPlaying("particles"), show("lock4"),
        hide("powerbutton4")},
    .onReach = {ownImageOff(), choose(&meetdrag::meetactive, 2), hide("oilspread"), show("chiken5"),
        show("nextbotton")}};
}

frichikendrag::frichikendrag() : StepChange(frichikendragRules) {}

void frichikendrag::describe(ClassBuilder<frichikendrag>& c) {
    BURGER_FIELD(c, chiken5);
    BURGER_FIELD(c, chiken2);
    BURGER_FIELD(c, chikenpointer);
    BURGER_FIELD(c, particles);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, oilspread);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, lock4);
    BURGER_FIELD(c, powerbutton4);
    BURGER_OPERATION(c, onclick1);
    BURGER_OPERATION(c, loadingscenegetactive);
}

void frichikendrag::onclick1() { pressStepButton(nextbuttonaudio, &frichikendrag::loadingscenegetactive, true); }

// The static passed here is what names the route; this class gives it no value besides its initial
// false.
void frichikendrag::loadingscenegetactive() { leaveFor(scene6changetoscene7); }

} // namespace burger
