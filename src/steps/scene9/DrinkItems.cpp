/*
 * Defines the four drinks of the last step as one choice group. Each table shows its own placed
 * object, hides the other three, shows camerabutton and records 1 in drinkactive::friesselect.
 * That number tells only that the side is a drink: which of the four it is shows in the visible
 * object alone. The classes add nothing but their table and the fields its names refer to.
 */
#include "steps/scene9/DrinkItems.hpp"

#include "steps/scene9/drinkactive.hpp"

namespace burger {

namespace {

// Every side placement also records its kind in friesselect (a drink 1, popcorn 2, fries 3),
// the last placement winning, so that the photo shows the side the child chose last.

const DragRules dragRules{.depth = 700, .target = "collider", .returnOnAnyContact = false, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid2"), front("cane")},
    .onReach = {show("cane2"), hide("juice3"), hide("drinkshadow"), hide("juice4"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 1)}};

// The only drink whose list asks for no rewarded video. Like both juices it aims at juicecollider
// and sets returnOnAnyContact, whereas drag aims at collider and leaves that off.
const DragRules colddrinkdragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid2"), front("colddrink")},
    .onReach = {show("drinkshadow"), hide("juice3"), hide("cane2"), hide("juice4"), show("camerabutton"), choose(&drinkactive::friesselect, 1)}};

// Placed after the cold drink, for example, this hides drinkshadow and shows juice3, while
// friesselect stays 1.
const DragRules juicedragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("juice"), front("grid2")},
    .onReach = {show("juice3"), hide("cane2"), hide("juice4"), hide("drinkshadow"), show("camerabutton"), rewardedVideo2(), choose(&drinkactive::friesselect, 1)}};

// The placed object here is juice4; juice3 belongs to juicedrag, so the numbers in the names do
// not pair up.
const DragRules juice2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("juice2"), front("grid2")},
    .onReach = {hide("juice3"), hide("cane2"), show("juice4"), hide("drinkshadow"), rewardedVideo2(), show("camerabutton"), choose(&drinkactive::friesselect, 1)}};

} // namespace

drag::drag() : DropAndReturnItem(dragRules) {}

// Registers all four placed objects, not just cane2, because the onReach list also has to hide the
// other three by name.
void drag::describe(ClassBuilder<drag>& c) {
    BURGER_FIELD(c, cane);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, cane2);
    BURGER_FIELD(c, juice3);
    BURGER_FIELD(c, juice4);
    BURGER_FIELD(c, drinkshadow);
    BURGER_FIELD(c, camerabutton);
    describeFamily(c);
}

colddrinkdrag::colddrinkdrag() : DropAndReturnItem(colddrinkdragRules) {}

void colddrinkdrag::describe(ClassBuilder<colddrinkdrag>& c) {
    BURGER_FIELD(c, cane2);
    BURGER_FIELD(c, drinkshadow);
    BURGER_FIELD(c, juice3);
    BURGER_FIELD(c, juice4);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, colddrink);
    describeFamily(c);
}

juicedrag::juicedrag() : DropAndReturnItem(juicedragRules) {}

void juicedrag::describe(ClassBuilder<juicedrag>& c) {
    BURGER_FIELD(c, cane2);
    BURGER_FIELD(c, juice3);
    BURGER_FIELD(c, juice4);
    BURGER_FIELD(c, drinkshadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, juice);
    describeFamily(c);
}

juice2drag::juice2drag() : DropAndReturnItem(juice2dragRules) {}

// The dragged juice2 is registered beside the placed juice4, since beforeMove and onReach name one
// each.
void juice2drag::describe(ClassBuilder<juice2drag>& c) {
    BURGER_FIELD(c, cane2);
    BURGER_FIELD(c, juice3);
    BURGER_FIELD(c, juice4);
    BURGER_FIELD(c, drinkshadow);
    BURGER_FIELD(c, camerabutton);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, juice2);
    describeFamily(c);
}

} // namespace burger
