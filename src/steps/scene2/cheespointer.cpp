/*
 * Supplies the rules by which DraggableItem handles the cheese, and the operation that opens the
 * fridge. The two meet only in the scene's objects: opening shows the items, and placing the
 * cheese hands the turn to the egg.
 */
#include "steps/scene2/cheespointer.hpp"

#include "platform/Device.hpp"

namespace burger {

namespace {
// Placing it swaps egglock for eggpointer, which makes the egg available next. The objects named
// in the show, hide and front rules are also fields in describe().
const DragRules cheespointerRules{.target = "cheescollider", .reached = DragRules::Reached::DragGate,
    .beforeMove = {front("frigdhobject"), hide("cheesShadow")},
    .afterMove = {hide("cheespointer1")},
    .heldPlacement = {ownImageOff(), show("chees2"), front("pointers"), front("locks"),
        hide("egglock"), show("eggpointer")},
    .afterReturn = {front("locks")}};
}

cheespointer::cheespointer() : DraggableItem(cheespointerRules) {}

void cheespointer::describe(ClassBuilder<cheespointer>& c) {
    BURGER_FIELD(c, frigdhobject);
    BURGER_FIELD(c, cheespointer1);
    BURGER_FIELD(c, eggpointer);
    BURGER_FIELD(c, cheesShadow);
    BURGER_FIELD(c, egglock);
    BURGER_FIELD(c, fridghgetopen);
    BURGER_FIELD(c, fridghclose);
    BURGER_FIELD(c, jugpointer1);
    BURGER_FIELD(c, fridghpointer);
    BURGER_FIELD(c, frighobjectitems);
    BURGER_FIELD(c, chees2);
    BURGER_FIELD(c, pointers);
    BURGER_FIELD(c, locks);
    BURGER_FIELD(c, buttonaudio);
    BURGER_OPERATION(c, fridghopen);
}

void cheespointer::create() {
    device().setResolution(960, 640, true);
}

// Sets fixed states rather than toggling them, so a second press only plays the sound again.
void cheespointer::fridghopen() {
    buttonaudio->play();
    fridghclose->setActive(false);
    fridghgetopen->setActive(true);
    jugpointer1->setActive(true);
    fridghpointer->setActive(false);
    frighobjectitems->setActive(true);
}

} // namespace burger
