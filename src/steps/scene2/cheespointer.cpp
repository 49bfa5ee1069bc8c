#include "steps/scene2/cheespointer.hpp"

#include "platform/Device.hpp"

namespace burger {

namespace {
const DragRules cheespointerRules{.target = "cheescollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {front("frigdhobject"), hide("cheesShadow")},
    .afterMove = {hide("cheespointer1")},
    .heldPlacement = {ownImageOff(), show("chees2"), front("pointers"), front("locks"),
        hide("egglock"), show("eggpointer")},
    .afterReturn = {front("locks")}};
}

cheespointer::cheespointer() : DraggableItem(cheespointerRules) {}

void cheespointer::describe(ClassBuilder<cheespointer>& c) {
    c.field("frigdhobject", &cheespointer::frigdhobject);
    c.field("cheespointer1", &cheespointer::cheespointer1);
    c.field("eggpointer", &cheespointer::eggpointer);
    c.field("cheesShadow", &cheespointer::cheesShadow);
    c.field("egglock", &cheespointer::egglock);
    c.field("fridghgetopen", &cheespointer::fridghgetopen);
    c.field("fridghclose", &cheespointer::fridghclose);
    c.field("jugpointer1", &cheespointer::jugpointer1);
    c.field("fridghpointer", &cheespointer::fridghpointer);
    c.field("frighobjectitems", &cheespointer::frighobjectitems);
    c.field("chees2", &cheespointer::chees2);
    c.field("pointers", &cheespointer::pointers);
    c.field("locks", &cheespointer::locks);
    c.field("buttonaudio", &cheespointer::buttonaudio);
    c.operation("fridghopen", &cheespointer::fridghopen);
}

void cheespointer::create() {
    device().setResolution(960, 640, true);
}

void cheespointer::fridghopen() {
    buttonaudio->play();
    fridghclose->setActive(false);
    fridghgetopen->setActive(true);
    jugpointer1->setActive(true);
    fridghpointer->setActive(false);
    frighobjectitems->setActive(true);
}

} // namespace burger
