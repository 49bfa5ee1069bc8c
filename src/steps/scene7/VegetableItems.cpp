/*
 * Defines the vegetable choice in the same way for all four items: a rule table gives the drag its
 * effects, and the class hands that table to DropAndReturnItem. Reaching the target shows the
 * item's own placed object, hides the other three and stores a number from 1 to 4 in
 * cucumberdrag::vegetableactive. The last placement therefore decides both what is seen on the
 * burger and what is recorded.
 */
#include "steps/scene7/VegetableItems.hpp"

namespace burger {

// The variable to read for the vegetable chosen: the tables of all four classes write here, and 0
// means none has been placed.
std::int32_t cucumberdrag::vegetableactive = 0;
// A separate variable despite the shared name; placing the onion stores its 2 in cucumberdrag's,
// not here.
std::int32_t oniondrag::vegetableactive = 0;

namespace {

// The one vegetable whose list asks for no rewarded video. It also brings pointer2 to the front
// right after capture, where the other three do so after the move.
const DragRules cucumberdragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .afterCapture = {front("pointer2")},
    .beforeMove = {front("grid2"), front("cucumber")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("cucumber2"), hide("saled2"), hide("onion2"), hide("tomato2"), front("cucumber2"), choose(&cucumberdrag::vegetableactive, 1)}};

const DragRules oniondragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {logLine("gvu"), front("onion"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("saled2"), hide("cucumber2"), show("onion2"), hide("tomato2"), rewardedVideo2(), front("onion2"), choose(&cucumberdrag::vegetableactive, 2)}};

// Placed after the cucumber, for example, this hides cucumber2, shows saled2 and changes the
// shared number from 1 to 3.
const DragRules saleddragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("saled"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {show("saled2"), hide("cucumber2"), hide("onion2"), hide("tomato2"), front("saled2"), rewardedVideo2(), choose(&cucumberdrag::vegetableactive, 3)}};

const DragRules tomatodragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("tomato"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("saled2"), hide("cucumber2"), hide("onion2"), show("tomato2"), rewardedVideo2(), front("tomato2"), choose(&cucumberdrag::vegetableactive, 4)}};

} // namespace

cucumberdrag::cucumberdrag() : DropAndReturnItem(cucumberdragRules) {}

// The dragged item (cucumber) and its placed object (cucumber2) are separate fields, and the rules
// use both names.
void cucumberdrag::describe(ClassBuilder<cucumberdrag>& c) {
    BURGER_FIELD(c, saled2);
    BURGER_FIELD(c, cucumber2);
    BURGER_FIELD(c, onion2);
    BURGER_FIELD(c, tomato2);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, cucumber);
    describeFamily(c);
}

oniondrag::oniondrag() : DropAndReturnItem(oniondragRules) {}

void oniondrag::describe(ClassBuilder<oniondrag>& c) {
    BURGER_FIELD(c, saled2);
    BURGER_FIELD(c, cucumber2);
    BURGER_FIELD(c, onion2);
    BURGER_FIELD(c, tomato2);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, onion);
    describeFamily(c);
}

saleddrag::saleddrag() : DropAndReturnItem(saleddragRules) {}

void saleddrag::describe(ClassBuilder<saleddrag>& c) {
    BURGER_FIELD(c, saled2);
    BURGER_FIELD(c, cucumber2);
    BURGER_FIELD(c, onion2);
    BURGER_FIELD(c, tomato2);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, saled);
    describeFamily(c);
}

tomatodrag::tomatodrag() : DropAndReturnItem(tomatodragRules) {}

void tomatodrag::describe(ClassBuilder<tomatodrag>& c) {
    BURGER_FIELD(c, saled2);
    BURGER_FIELD(c, cucumber2);
    BURGER_FIELD(c, onion2);
    BURGER_FIELD(c, tomato2);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, tomato);
    BURGER_FIELD(c, grid2);
    describeFamily(c);
}

} // namespace burger
