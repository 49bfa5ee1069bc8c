#include "steps/scene2/flourpointer.hpp"

namespace burger {

bool flourpointer::scene2changetoscene3 = false;

namespace {
const DragRules flourpointerRules{.target = "flourcollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {hide("flourShadow"), front("frigdhobject")},
    .afterMove = {hide("flourpointer1")},
    .heldPlacement = {ownImageOff(), show("flour2"), show("nextbotton"), front("pointers")}};
}

flourpointer::flourpointer() : StepChange(flourpointerRules) {}

void flourpointer::describe(ClassBuilder<flourpointer>& c) {
    c.field("flourpointer1", &flourpointer::flourpointer1);
    c.field("frigdhobject", &flourpointer::frigdhobject);
    c.field("flourShadow", &flourpointer::flourShadow);
    c.field("nextbotton", &flourpointer::nextbotton);
    c.field("pointers", &flourpointer::pointers);
    c.field("flour2", &flourpointer::flour2);
    c.field("nextbuttonaudio", &flourpointer::nextbuttonaudio);
    c.operation("onclick", &flourpointer::onclick);
    c.operation("loadingscenegetactive", &flourpointer::loadingscenegetactive);
}

void flourpointer::onclick() { pressStepButton(nextbuttonaudio, "loadingscenegetactive", true); }

void flourpointer::loadingscenegetactive() { leaveFor(scene2changetoscene3); }

} // namespace burger
