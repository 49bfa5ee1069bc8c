#include "steps/scene3/cheesdrag.hpp"

namespace burger {

namespace {
const DragRules cheesdragRules{.target = "collider",
    .beforeMove = {hide("cheesshadow")},
    .afterMove = {hide("cheespointer"), front("locks")},
    .onReach = {ownImageOff(), show("chees2")}};
}

cheesdrag::cheesdrag() : DraggableItem(cheesdragRules) {}

void cheesdrag::describe(ClassBuilder<cheesdrag>& c) {
    c.field("cheespointer", &cheesdrag::cheespointer);
    c.field("chees2", &cheesdrag::chees2);
    c.field("jugpointer", &cheesdrag::jugpointer);
    c.field("chees3", &cheesdrag::chees3);
    c.field("chees", &cheesdrag::chees);
    c.field("juglock", &cheesdrag::juglock);
    c.field("cheesshadow", &cheesdrag::cheesshadow);
    c.field("locks", &cheesdrag::locks);
    c.operation("onclick", &cheesdrag::onclick);
}

void cheesdrag::prepare() {
    DraggableItem::prepare();
    require(chees2, FieldKind::Image, "chees2");
}

void cheesdrag::onclick() {
    chees2->image()->setEnabled(false);
    chees3->setActive(true);
    juglock->setActive(false);
    jugpointer->setActive(true);
}

} // namespace burger
