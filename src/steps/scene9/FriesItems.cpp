/*
 * Sets up the four draggable fries of the sides step as data: one constant DragRules table per
 * item, passed to the DropAndReturnItem constructor, with no drop handling written here. The
 * tables share a depth and a target collider, and differ in what they put in front and which
 * placed object they show. Reaching the target shows one of fried5, fried6, fried7 and
 * fried2shadow, hides the other three, shows the camera button and records the value 3 in the
 * drinkactive::friesselect that drinks and popcorns share.
 */
#include "steps/scene9/FriesItems.hpp"

#include "steps/scene9/drinkactive.hpp"

namespace burger {

namespace {

// Every side placement also records its kind in friesselect (a drink 1, popcorn 2, fries 3),
// the last placement winning, so that the photo shows the side the child chose last.

const DragRules frieddragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("fried"), front("grid3")},
    .onReach = {hide("fried5"), hide("fried6"), hide("fried7"), show("fried2shadow"), show("camerabutton"), choose(&drinkactive::friesselect, 3)}};

// The placed objects do not follow the item numbers: fried2 shows fried7, fried3 shows fried5,
// fried4 shows fried6, and the plain fried shows fried2shadow. A changed pairing needs its hide
// entries changed too, or two portions stay visible together.
const DragRules fried2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid3"), front("fried2")},
    .onReach = {hide("fried5"), hide("fried6"), show("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 3)}};

// Like fried2 and fried4, this item has rewardedVideo2() among its reach actions; frieddragRules
// has none.
const DragRules fried3dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid3"), front("fried3")},
    .onReach = {show("fried5"), hide("fried6"), hide("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 3)}};

const DragRules fried4dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("fried4"), front("grid3")},
    .onReach = {hide("fried5"), show("fried6"), hide("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 3)}};

} // namespace

frieddrag::frieddrag() : DropAndReturnItem(frieddragRules) {}

// The field names match the object names in the rules above, so renaming a scene object touches
// both places.
void frieddrag::describe(ClassBuilder<frieddrag>& c) {
    BURGER_FIELD(c, fried5);
    BURGER_FIELD(c, fried6);
    BURGER_FIELD(c, fried7);
    BURGER_FIELD(c, fried2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, fried);
    describeFamily(c);
}

fried2drag::fried2drag() : DropAndReturnItem(fried2dragRules) {}

void fried2drag::describe(ClassBuilder<fried2drag>& c) {
    BURGER_FIELD(c, fried5);
    BURGER_FIELD(c, fried6);
    BURGER_FIELD(c, fried7);
    BURGER_FIELD(c, fried2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, fried2);
    describeFamily(c);
}

fried3drag::fried3drag() : DropAndReturnItem(fried3dragRules) {}

void fried3drag::describe(ClassBuilder<fried3drag>& c) {
    BURGER_FIELD(c, fried5);
    BURGER_FIELD(c, fried6);
    BURGER_FIELD(c, fried7);
    BURGER_FIELD(c, fried2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, fried3);
    describeFamily(c);
}

fried4drag::fried4drag() : DropAndReturnItem(fried4dragRules) {}

void fried4drag::describe(ClassBuilder<fried4drag>& c) {
    BURGER_FIELD(c, fried5);
    BURGER_FIELD(c, fried6);
    BURGER_FIELD(c, fried7);
    BURGER_FIELD(c, fried2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, fried4);
    describeFamily(c);
}

} // namespace burger
