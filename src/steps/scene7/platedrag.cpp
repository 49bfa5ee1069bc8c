#include "steps/scene7/platedrag.hpp"

#include "platform/Device.hpp"
#include "steps/scene6/meetdrag.hpp"

namespace burger {

namespace {
const DragRules platedragRules{.depth = 700, .target = "collider",
    .afterMove = {hide("pointer")},
    .onReach = {ownImageOff()}};
}

platedrag::platedrag() : DraggableItem(platedragRules) {}

void platedrag::describe(ClassBuilder<platedrag>& c) {
    BURGER_FIELD(c, meet2);
    BURGER_FIELD(c, chicken2);
    BURGER_FIELD(c, plate3);
    BURGER_FIELD(c, pointer);
    BURGER_FIELD(c, grid);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, pointer2);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
}

void platedrag::prepare() {
    DraggableItem::prepare();
    require(plate3, FieldKind::Animator, "plate3");
}

void platedrag::update() {
    DraggableItem::update();
    // Strictly past the end of the plate's animation, and once a visit.
    if (plate3->animator()->normalizedTime() > 1.0 && PointerDone) {
        pointer->setActive(true);
        PointerDone = false;
    }
}

// Every touch of the bottom bun places the patty again; with no patty chosen the panel
// opens all the same.
void platedrag::reach(SceneObject&) {
    if (meetdrag::meetactive == 2) {
        device().log("gyyu");
        chicken2->setActive(true);
    } else if (meetdrag::meetactive == 1) {
        meet2->setActive(true);
    }
    plate3->setActive(false);
    grid->setActive(true);
}

void platedrag::onclick() {
    grid3->setActive(false);
    grid2->setActive(true);
    pointer2->setActive(true);
}

void platedrag::onclick2() {
    grid3->setActive(true);
    grid2->setActive(false);
    pointer2->setActive(true);
}

} // namespace burger
