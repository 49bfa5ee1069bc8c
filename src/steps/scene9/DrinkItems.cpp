#include "steps/scene9/DrinkItems.hpp"

namespace burger {

namespace {

const DragRules dragRules{.depth = 700, .target = "collider", .returnOnAnyContact = false, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid2"), front("cane")},
    .onReach = {show("cane2"), hide("juice3"), hide("drinkshadow"), hide("juice4"), show("camerabutton"), rewardedAd()}};

const DragRules colddrinkdragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid2"), front("colddrink")},
    .onReach = {show("drinkshadow"), hide("juice3"), hide("cane2"), hide("juice4"), show("camerabutton")}};

const DragRules juicedragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("juice"), front("grid2")},
    .onReach = {show("juice3"), hide("cane2"), hide("juice4"), hide("drinkshadow"), show("camerabutton"), rewardedAd()}};

const DragRules juice2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("juice2"), front("grid2")},
    .onReach = {hide("juice3"), hide("cane2"), show("juice4"), hide("drinkshadow"), rewardedAd(), show("camerabutton")}};

} // namespace

drag::drag() : DropAndReturnItem(dragRules) {}

void drag::describe(ClassBuilder<drag>& c) {
    c.field("cane", &drag::cane);
    c.field("grid2", &drag::grid2);
    c.field("cane2", &drag::cane2);
    c.field("juice3", &drag::juice3);
    c.field("juice4", &drag::juice4);
    c.field("drinkshadow", &drag::drinkshadow);
    c.field("camerabutton", &drag::camerabutton);
    describeFamily(c);
}

colddrinkdrag::colddrinkdrag() : DropAndReturnItem(colddrinkdragRules) {}

void colddrinkdrag::describe(ClassBuilder<colddrinkdrag>& c) {
    c.field("cane2", &colddrinkdrag::cane2);
    c.field("drinkshadow", &colddrinkdrag::drinkshadow);
    c.field("juice3", &colddrinkdrag::juice3);
    c.field("juice4", &colddrinkdrag::juice4);
    c.field("camerabutton", &colddrinkdrag::camerabutton);
    c.field("grid2", &colddrinkdrag::grid2);
    c.field("colddrink", &colddrinkdrag::colddrink);
    describeFamily(c);
}

juicedrag::juicedrag() : DropAndReturnItem(juicedragRules) {}

void juicedrag::describe(ClassBuilder<juicedrag>& c) {
    c.field("cane2", &juicedrag::cane2);
    c.field("juice3", &juicedrag::juice3);
    c.field("juice4", &juicedrag::juice4);
    c.field("drinkshadow", &juicedrag::drinkshadow);
    c.field("camerabutton", &juicedrag::camerabutton);
    c.field("grid2", &juicedrag::grid2);
    c.field("juice", &juicedrag::juice);
    describeFamily(c);
}

juice2drag::juice2drag() : DropAndReturnItem(juice2dragRules) {}

void juice2drag::describe(ClassBuilder<juice2drag>& c) {
    c.field("cane2", &juice2drag::cane2);
    c.field("juice3", &juice2drag::juice3);
    c.field("juice4", &juice2drag::juice4);
    c.field("drinkshadow", &juice2drag::drinkshadow);
    c.field("camerabutton", &juice2drag::camerabutton);
    c.field("grid2", &juice2drag::grid2);
    c.field("juice2", &juice2drag::juice2);
    describeFamily(c);
}

} // namespace burger
