/*
 * Pours the oil, then fries the meat once, with timers linking the stages. onclick starts the
 * pouring and enables the controllers of both raw items, so either path can follow. Reaching
 * `friban` shows `btn`, and onclick2 starts the frying that ends with the salt and its hint. Apart
 * from this chain, update() keeps filling `Bar` on each instance that runs.
 */
#include "steps/scene6/meet1fry.hpp"

namespace burger {

namespace {
const DragRules meet1fryRules{.target = "friban",
    .afterMove = {hide("pointer")},
    .onReach = {show("btn"), ownImageOff(), show("meet2"), hide("grid"), hide("chiken1"), show("pointer2"),
        show("lock1"), hide("chicken")}};
}

meet1fry::meet1fry() : DraggableItem(meet1fryRules) {}

void meet1fry::describe(ClassBuilder<meet1fry>& c) {
    BURGER_FIELD(c, oilbottlelid);
    BURGER_FIELD(c, oilbottle2);
    BURGER_FIELD(c, oil1);
    BURGER_FIELD(c, oilspread);
    BURGER_FIELD(c, meet1);
    BURGER_FIELD(c, meet2);
    BURGER_FIELD(c, pointer);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, powerbotton);
    BURGER_FIELD(c, progressbar1);
    BURGER_FIELD(c, progressbar2);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, salt1);
    BURGER_FIELD(c, grid);
    BURGER_FIELD(c, chiken1);
    BURGER_FIELD(c, saltpointer);
    BURGER_FIELD(c, lock2);
    BURGER_FIELD(c, lock3);
    BURGER_FIELD(c, chicken);
    BURGER_FIELD(c, btn);
    BURGER_FIELD(c, Bar);
    BURGER_OPERATION(c, Loadingbar);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, oildrop);
    BURGER_OPERATION(c, oil1getactive);
    BURGER_OPERATION(c, powerbottondeactive);
    BURGER_OPERATION(c, saltpointergetactive);
}

// The controllers of `meet1` and `chiken1` are looked up once here, so onclick relies on prepare
// having run. The two bars need images because powerbottondeactive switches them off.
void meet1fry::prepare() {
    DraggableItem::prepare();
    require(progressbar1, FieldKind::Image, "progressbar1");
    require(progressbar2, FieldKind::Image, "progressbar2");
    rawMeat_ = &requireController(meet1, "meet1fry", "meet1");
    rawChicken_ = &requireController(chiken1, "chikendrag", "chiken1");
}

// `Bar` is read every frame without a check, so it must be bound on each enabled instance, the raw
// meat's included.
void meet1fry::update() {
    DraggableItem::update();
    // The image holds its fill within 0 and 1, so a call is due every frame: from a
    // second on, the bar gains a tenth a frame until it is full.
    if (Bar->fillAmount() < 2.0f) {
        schedule(&meet1fry::Loadingbar, 1.0);
    }
}

// An empty bar is full after about ten calls, a sixth of a second at 60 frames a second; later
// calls ask for more than 1 and change nothing.
void meet1fry::Loadingbar() { Bar->setFillAmount(Bar->fillAmount() + 0.1f); }

// From the tap, `oil1` shows at 2 s, and at 3 s it gives way to `oilspread` and the drag hint. The
// raw items are enabled at once, not at the end of the pouring.
void meet1fry::onclick() {
    oilbottlelid->setActive(false);
    oilbottle2->setActive(true);
    schedule(&meet1fry::oildrop, 2.0);
    schedule(&meet1fry::oil1getactive, 3.0);
    rawMeat_->setEnabled(true);
    rawChicken_->setEnabled(true);
}

// The frying ends 4 s after the tap and the salt hint follows at 6 s.
void meet1fry::onclick2() {
    powerbotton->setActive(true);
    pointer2->setActive(false);
    progressbar1->setActive(true);
    lock1->setActive(true);
    schedule(&meet1fry::powerbottondeactive, 4.0);
}

void meet1fry::oildrop() {
    oil1->setActive(true);
    lock2->setActive(false);
    lock3->setActive(false);
}

void meet1fry::oil1getactive() {
    oilspread->setActive(true);
    oil1->setActive(false);
    oilbottle2->setActive(false);
    pointer->setActive(true);
}

// Both forms of the meat, `meet1` and `meet2`, go here, while the bars lose only their images and
// stay active.
void meet1fry::powerbottondeactive() {
    powerbotton->setActive(false);
    meet1->setActive(false);
    progressbar1->image()->setEnabled(false);
    progressbar2->image()->setEnabled(false);
    meet2->setActive(false);
    salt1->setActive(true);
    schedule(&meet1fry::saltpointergetactive, 2.0);
}

void meet1fry::saltpointergetactive() { saltpointer->setActive(true); }

} // namespace burger
