/*
 * Sets up the four draggable popcorns of the sides step, again as constant DragRules tables handed
 * to the DropAndReturnItem constructor. Reaching the target shows one of popcorn5, popcorn6,
 * popcorn7 and popcorn2shadow and hides the other three, so a later placement replaces an earlier
 * one. The tables also show the camera button and record the value 2 in drinkactive::friesselect,
 * which is shared with the other kinds of side.
 */
#include "steps/scene9/PopcornItems.hpp"

#include "steps/scene9/drinkactive.hpp"

namespace burger {

// Static, so it belongs to the class and outlives the item in the scene. In this file only
// popcorn1dragRules writes it, and placing another popcorn does not set it back; it tells that
// this one was placed, not that it is the one showing.
std::int32_t popcorn1drag::popcornactive = 0;

namespace {

// Every side placement also records its kind in friesselect (a drink 1, popcorn 2, fries 3),
// the last placement winning, so that the photo shows the side the child chose last.

const DragRules popcorn1dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn1")},
    .onReach = {show("popcorn5"), hide("popcorn6"), hide("popcorn7"), hide("popcorn2shadow"), rewardedVideo2(), choose(&popcorn1drag::popcornactive, 1), show("camerabutton"), choose(&drinkactive::friesselect, 2)}};

// Here the pairing runs in step: popcorn1 shows popcorn5, popcorn2 shows popcorn6 and popcorn3
// shows popcorn7.
const DragRules popcorn2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn2")},
    .onReach = {hide("popcorn5"), show("popcorn6"), hide("popcorn7"), hide("popcorn2shadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 2)}};

const DragRules popcorn3dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("popcorn3"), front("grid4")},
    .onReach = {hide("popcorn5"), hide("popcorn6"), show("popcorn7"), hide("popcorn2shadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 2)}};

// The fourth item breaks that pattern: its placed object is popcorn2shadow, and it has no
// rewardedVideo2() among its actions. The other three tables must therefore hide popcorn2shadow as
// well as the numbered objects.
const DragRules popcorn4dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn4")},
    .onReach = {hide("popcorn5"), hide("popcorn6"), hide("popcorn7"), show("popcorn2shadow"), show("camerabutton"), choose(&drinkactive::friesselect, 2)}};

} // namespace

popcorn1drag::popcorn1drag() : DropAndReturnItem(popcorn1dragRules) {}

// The first six fields are the same in all four classes; only the last one, the item itself,
// differs.
void popcorn1drag::describe(ClassBuilder<popcorn1drag>& c) {
    BURGER_FIELD(c, popcorn5);
    BURGER_FIELD(c, popcorn6);
    BURGER_FIELD(c, popcorn7);
    BURGER_FIELD(c, popcorn2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, popcorn1);
    describeFamily(c);
}

popcorn2drag::popcorn2drag() : DropAndReturnItem(popcorn2dragRules) {}

void popcorn2drag::describe(ClassBuilder<popcorn2drag>& c) {
    BURGER_FIELD(c, popcorn5);
    BURGER_FIELD(c, popcorn6);
    BURGER_FIELD(c, popcorn7);
    BURGER_FIELD(c, popcorn2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, popcorn2);
    describeFamily(c);
}

popcorn3drag::popcorn3drag() : DropAndReturnItem(popcorn3dragRules) {}

void popcorn3drag::describe(ClassBuilder<popcorn3drag>& c) {
    BURGER_FIELD(c, popcorn5);
    BURGER_FIELD(c, popcorn6);
    BURGER_FIELD(c, popcorn7);
    BURGER_FIELD(c, popcorn2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, popcorn3);
    describeFamily(c);
}

popcorn4drag::popcorn4drag() : DropAndReturnItem(popcorn4dragRules) {}

void popcorn4drag::describe(ClassBuilder<popcorn4drag>& c) {
    BURGER_FIELD(c, popcorn5);
    BURGER_FIELD(c, popcorn6);
    BURGER_FIELD(c, popcorn7);
    BURGER_FIELD(c, popcorn2shadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, popcorn4);
    describeFamily(c);
}

} // namespace burger
