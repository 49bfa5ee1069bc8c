#include "steps/scene7/CheeseItems.hpp"

namespace burger {

std::int32_t chees2drag::cheesactive = 0;
std::int32_t chees5drag::vegetableactive = 0;
std::int32_t chees6drag::vegetableactive = 0;

namespace {

const DragRules chees1dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("chees1"), front("grid3")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("chees4"), hide("chees55"), hide("chees66"), show("chees3"), front("chees3"), hide("lock1"), choose(&chees2drag::cheesactive, 2)}};

const DragRules chees2dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("chees3"), show("chees4"), front("chees4"), rewardedAd(), hide("chees55"), hide("chees66"), hide("lock1"), choose(&chees2drag::cheesactive, 1)}};

const DragRules chees5dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees5")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("chees55"), hide("chees3"), hide("chees4"), front("chees55"), hide("chees66"), hide("lock1"), rewardedAd(), choose(&chees2drag::cheesactive, 3)}};

const DragRules chees6dragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("grid3"), front("chees6")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("chees66"), hide("chees3"), hide("chees4"), front("chees66"), hide("chees55"), rewardedAd(), hide("lock1"), choose(&chees2drag::cheesactive, 4)}};

} // namespace

chees1drag::chees1drag() : DropAndReturnItem(chees1dragRules) {}

void chees1drag::describe(ClassBuilder<chees1drag>& c) {
    c.field("chees4", &chees1drag::chees4);
    c.field("chees3", &chees1drag::chees3);
    c.field("chees55", &chees1drag::chees55);
    c.field("chees66", &chees1drag::chees66);
    c.field("pointer2", &chees1drag::pointer2);
    c.field("lock1", &chees1drag::lock1);
    c.field("grid3", &chees1drag::grid3);
    c.field("chees1", &chees1drag::chees1);
    describeFamily(c);
}

chees2drag::chees2drag() : DropAndReturnItem(chees2dragRules) {}

void chees2drag::describe(ClassBuilder<chees2drag>& c) {
    c.field("chees4", &chees2drag::chees4);
    c.field("chees55", &chees2drag::chees55);
    c.field("chees66", &chees2drag::chees66);
    c.field("chees3", &chees2drag::chees3);
    c.field("pointer2", &chees2drag::pointer2);
    c.field("lock1", &chees2drag::lock1);
    c.field("grid3", &chees2drag::grid3);
    c.field("chees2", &chees2drag::chees2);
    describeFamily(c);
}

chees5drag::chees5drag() : DropAndReturnItem(chees5dragRules) {}

void chees5drag::describe(ClassBuilder<chees5drag>& c) {
    c.field("chees55", &chees5drag::chees55);
    c.field("chees5", &chees5drag::chees5);
    c.field("chees3", &chees5drag::chees3);
    c.field("chees4", &chees5drag::chees4);
    c.field("chees66", &chees5drag::chees66);
    c.field("lock1", &chees5drag::lock1);
    c.field("grid3", &chees5drag::grid3);
    c.field("pointer2", &chees5drag::pointer2);
    describeFamily(c);
}

chees6drag::chees6drag() : DropAndReturnItem(chees6dragRules) {}

void chees6drag::describe(ClassBuilder<chees6drag>& c) {
    c.field("chees66", &chees6drag::chees66);
    c.field("chees55", &chees6drag::chees55);
    c.field("chees3", &chees6drag::chees3);
    c.field("chees4", &chees6drag::chees4);
    c.field("chees6", &chees6drag::chees6);
    c.field("lock1", &chees6drag::lock1);
    c.field("grid3", &chees6drag::grid3);
    c.field("pointer2", &chees6drag::pointer2);
    describeFamily(c);
}

} // namespace burger
