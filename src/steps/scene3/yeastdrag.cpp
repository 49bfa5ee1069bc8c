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
    c.field("yeastpointer", &yeastdrag::yeastpointer);
    c.field("yeast2", &yeastdrag::yeast2);
    c.field("bottlelid2", &yeastdrag::bottlelid2);
    c.field("cheespointer", &yeastdrag::cheespointer);
    c.field("bottlelid", &yeastdrag::bottlelid);
    c.field("yeastbottlegrid", &yeastdrag::yeastbottlegrid);
    c.field("yeast3", &yeastdrag::yeast3);
    c.field("yeastspread", &yeastdrag::yeastspread);
    c.field("locks", &yeastdrag::locks);
    c.field("cheeslock", &yeastdrag::cheeslock);
    c.field("yeastshadow", &yeastdrag::yeastshadow);
    c.operation("onclick", &yeastdrag::onclick);
    c.operation("yeastspreadgetactive", &yeastdrag::yeastspreadgetactive);
}

void yeastdrag::prepare() {
    DraggableItem::prepare();
    require(yeast2, FieldKind::Image, "yeast2");
}

void yeastdrag::onclick() {
    yeast3->setActive(true);
    yeast2->image()->setEnabled(false);
    bottlelid2->setActive(false);
    schedule("yeastspreadgetactive", 4.0);
}

void yeastdrag::yeastspreadgetactive() {
    yeastspread->setActive(true);
    cheeslock->setActive(false);
    cheespointer->setActive(true);
    yeast3->setActive(false);
}

} // namespace burger
