/*
 * Runs the yeast from drag to spread state. The rules switch off the item's own image and show
 * yeast2 at the collider; onclick swaps in yeast3, and four seconds later yeastspreadgetactive
 * shows yeastspread and gives the turn to the cheese.
 */
#include "steps/scene3/yeastdrag.hpp"

namespace burger {

namespace {
const DragRules yeastdragRules{.target = "collider",
    .beforeMove = {hide("yeastshadow")},
    .afterMove = {hide("yeastpointer"), front("locks")},
    .onReach = {hide("yeastbottlegrid"), hide("bottlelid"), ownImageOff(), show("yeast2")}};
}

yeastdrag::yeastdrag() : DraggableItem(yeastdragRules) {}

void yeastdrag::describe(ClassBuilder<yeastdrag>& c) {
    BURGER_FIELD(c, yeastpointer);
    BURGER_FIELD(c, yeast2);
    BURGER_FIELD(c, bottlelid2);
    BURGER_FIELD(c, cheespointer);
    BURGER_FIELD(c, bottlelid);
    BURGER_FIELD(c, yeastbottlegrid);
    BURGER_FIELD(c, yeast3);
    BURGER_FIELD(c, yeastspread);
    BURGER_FIELD(c, locks);
    BURGER_FIELD(c, cheeslock);
    BURGER_FIELD(c, yeastshadow);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, yeastspreadgetactive);
}

void yeastdrag::prepare() {
    DraggableItem::prepare();
    // onclick switches off yeast2's image component, so the field must hold an object that has
    // one.
    require(yeast2, FieldKind::Image, "yeast2");
}

void yeastdrag::onclick() {
    yeast3->setActive(true);
    yeast2->image()->setEnabled(false);
    bottlelid2->setActive(false);
    schedule(&yeastdrag::yeastspreadgetactive, 4.0);
}

void yeastdrag::yeastspreadgetactive() {
    yeastspread->setActive(true);
    cheeslock->setActive(false);
    cheespointer->setActive(true);
    yeast3->setActive(false);
}

} // namespace burger
