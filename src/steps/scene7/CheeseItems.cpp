/*
 * Defines the cheese choice as four rule tables, with classes that only pass their table to the
 * base and register their fields. Each table shows its own placed object, hides the other three
 * and writes its number to the one shared variable, chees2drag::cheesactive, so a later placement
 * replaces an earlier one. The names in a table are those of fields registered in the same class's
 * describe, so a rename has to be made in both places.
 */
#include "steps/scene7/CheeseItems.hpp"

namespace burger {

// Written by all four tables below and static, so it outlasts the items; 0 stands until a cheese
// is placed.
std::int32_t chees2drag::cheesactive = 0;
std::int32_t chees5drag::vegetableactive = 0;
std::int32_t chees6drag::vegetableactive = 0;

namespace {

const DragRules chees1dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("chees1"), front("grid3")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("chees4"), hide("chees55"), hide("chees66"), show("chees3"), front("chees3"), hide("lock1"), choose(&chees2drag::cheesactive, 2)}};

// Numbers do not follow the class names: this item shows chees4 and records 1, while chees1drag
// shows chees3 and records 2. This one also asks for a rewarded video, which chees1drag does not.
const DragRules chees2dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("chees3"), show("chees4"), front("chees4"), rewardedVideo2(), hide("chees55"), hide("chees66"), hide("lock1"), choose(&chees2drag::cheesactive, 1)}};

// Placed after chees1, for example, this hides chees3, shows chees55 and changes cheesactive from
// 2 to 3.
const DragRules chees5dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees5")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("chees55"), hide("chees3"), hide("chees4"), front("chees55"), hide("chees66"), hide("lock1"), rewardedVideo2(), choose(&chees2drag::cheesactive, 3)}};

// A fifth cheese would need its placed object hidden in all four lists, as chees66 is hidden in
// the other three.
const DragRules chees6dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees6")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("chees66"), hide("chees3"), hide("chees4"), front("chees66"), hide("chees55"), rewardedVideo2(), hide("lock1"), choose(&chees2drag::cheesactive, 4)}};

} // namespace

chees1drag::chees1drag() : DropAndReturnItem(chees1dragRules) {}

void chees1drag::describe(ClassBuilder<chees1drag>& c) {
    BURGER_FIELD(c, chees4);
    BURGER_FIELD(c, chees3);
    BURGER_FIELD(c, chees55);
    BURGER_FIELD(c, chees66);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, chees1);
    describeFamily(c);
}

chees2drag::chees2drag() : DropAndReturnItem(chees2dragRules) {}

void chees2drag::describe(ClassBuilder<chees2drag>& c) {
    BURGER_FIELD(c, chees4);
    BURGER_FIELD(c, chees55);
    BURGER_FIELD(c, chees66);
    BURGER_FIELD(c, chees3);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, chees2);
    describeFamily(c);
}

chees5drag::chees5drag() : DropAndReturnItem(chees5dragRules) {}

void chees5drag::describe(ClassBuilder<chees5drag>& c) {
    BURGER_FIELD(c, chees55);
    BURGER_FIELD(c, chees5);
    BURGER_FIELD(c, chees3);
    BURGER_FIELD(c, chees4);
    BURGER_FIELD(c, chees66);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, pointer2);
    describeFamily(c);
}

chees6drag::chees6drag() : DropAndReturnItem(chees6dragRules) {}

void chees6drag::describe(ClassBuilder<chees6drag>& c) {
    BURGER_FIELD(c, chees66);
    BURGER_FIELD(c, chees55);
    BURGER_FIELD(c, chees3);
    BURGER_FIELD(c, chees4);
    BURGER_FIELD(c, chees6);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, pointer2);
    describeFamily(c);
}

} // namespace burger
