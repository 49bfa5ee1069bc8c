#include "steps/scene3/flourdrag.hpp"

namespace burger {

namespace {
const DragRules flourdragRules{.target = "collider",
    .beforeMove = {hide("flourshadow")},
    .afterMove = {hide("flourpointer"), hide("emptyspoon"), front("locks")},
    .onReach = {ownImageOff(), show("flour2"), show("emptyspoon2")}};
}

flourdrag::flourdrag() : DraggableItem(flourdragRules) {}

void flourdrag::describe(ClassBuilder<flourdrag>& c) {
    c.field("flourpointer", &flourdrag::flourpointer);
    c.field("flour2", &flourdrag::flour2);
    c.field("eggpointer", &flourdrag::eggpointer);
    c.field("emptyspoon", &flourdrag::emptyspoon);
    c.field("spreadflour", &flourdrag::spreadflour);
    c.field("emptyspoon2", &flourdrag::emptyspoon2);
    c.field("egglock", &flourdrag::egglock);
    c.field("flourshadow", &flourdrag::flourshadow);
    c.field("pointer", &flourdrag::pointer);
    c.field("locks", &flourdrag::locks);
    c.operation("onclick", &flourdrag::onclick);
    c.operation("pointergetactive", &flourdrag::pointergetactive);
    c.operation("flourgetactive", &flourdrag::flourgetactive);
}

void flourdrag::reach(SceneObject&) { schedule("pointergetactive", 2.0); }

void flourdrag::onclick() {
    emptyspoon->setActive(true);
    schedule("flourgetactive", 4.0);
    emptyspoon2->setActive(false);
    pointer->setActive(false);
}

void flourdrag::pointergetactive() { pointer->setActive(true); }

void flourdrag::flourgetactive() {
    emptyspoon->setActive(false);
    flour2->setActive(false);
    spreadflour->setActive(true);
    egglock->setActive(false);
    eggpointer->setActive(true);
}

} // namespace burger
