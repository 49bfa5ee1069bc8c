#include "steps/scene3/eggdrag.hpp"

namespace burger {

namespace {
const DragRules eggdragRules{.target = "collider",
    .beforeMove = {hide("eggshadow")},
    .afterMove = {hide("eggpointer"), front("locks")},
    .onReach = {ownImageOff(), show("egg2")}};
}

eggdrag::eggdrag() : DraggableItem(eggdragRules) {}

void eggdrag::describe(ClassBuilder<eggdrag>& c) {
    c.field("eggpointer", &eggdrag::eggpointer);
    c.field("egg2", &eggdrag::egg2);
    c.field("yeastpointer", &eggdrag::yeastpointer);
    c.field("eggbroke", &eggdrag::eggbroke);
    c.field("egg1", &eggdrag::egg1);
    c.field("egg3", &eggdrag::egg3);
    c.field("yeastlock", &eggdrag::yeastlock);
    c.field("eggshadow", &eggdrag::eggshadow);
    c.field("locks", &eggdrag::locks);
    c.operation("onclick", &eggdrag::onclick);
    c.operation("egggetactive", &eggdrag::egggetactive);
}

void eggdrag::prepare() {
    DraggableItem::prepare();
    require(egg2, FieldKind::Animator, "egg2");
}

void eggdrag::onclick() {
    eggbroke->setActive(true);
    egg2->setActive(false);
    egg1->setActive(true);
    egg2->animator()->setEnabled(false);
    schedule("egggetactive", 0.5);
}

void eggdrag::egggetactive() {
    egg2->setActive(false);
    eggbroke->setActive(false);
    egg1->setActive(false);
    egg3->setActive(true);
    yeastlock->setActive(false);
    yeastpointer->setActive(true);
}

} // namespace burger
