#include "steps/scene7/VegetableItems.hpp"

namespace burger {

std::int32_t cucumberdrag::vegetableactive = 0;
std::int32_t oniondrag::vegetableactive = 0;

namespace {

const DragRules cucumberdragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .afterCapture = {front("pointer2")},
    .beforeMove = {front("grid2"), front("cucumber")},
    .afterMove = {hide("pointer2")},
    .onReach = {show("cucumber2"), hide("saled2"), hide("onion2"), hide("tomato2"), front("cucumber2"), choose(&cucumberdrag::vegetableactive, 1)}};

const DragRules oniondragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {logLine("gvu"), front("onion"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("saled2"), hide("cucumber2"), show("onion2"), hide("tomato2"), rewardedAd(), front("onion2"), choose(&cucumberdrag::vegetableactive, 2)}};

const DragRules saleddragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("saled"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {show("saled2"), hide("cucumber2"), hide("onion2"), hide("tomato2"), front("saled2"), rewardedAd(), choose(&cucumberdrag::vegetableactive, 3)}};

const DragRules tomatodragRules{.depth = 500, .target = "platesh", .reached = DragRules::Reached::NotKept,
    .beforeMove = {front("tomato"), front("grid2")},
    .afterMove = {hide("pointer2"), front("pointer2")},
    .onReach = {hide("saled2"), hide("cucumber2"), hide("onion2"), show("tomato2"), rewardedAd(), front("tomato2"), choose(&cucumberdrag::vegetableactive, 4)}};

} // namespace

cucumberdrag::cucumberdrag() : DropAndReturnItem(cucumberdragRules) {}

void cucumberdrag::describe(ClassBuilder<cucumberdrag>& c) {
    c.field("saled2", &cucumberdrag::saled2);
    c.field("cucumber2", &cucumberdrag::cucumber2);
    c.field("onion2", &cucumberdrag::onion2);
    c.field("tomato2", &cucumberdrag::tomato2);
    c.field("pointer2", &cucumberdrag::pointer2);
    c.field("grid2", &cucumberdrag::grid2);
    c.field("cucumber", &cucumberdrag::cucumber);
    describeFamily(c);
}

oniondrag::oniondrag() : DropAndReturnItem(oniondragRules) {}

void oniondrag::describe(ClassBuilder<oniondrag>& c) {
    c.field("saled2", &oniondrag::saled2);
    c.field("cucumber2", &oniondrag::cucumber2);
    c.field("onion2", &oniondrag::onion2);
    c.field("tomato2", &oniondrag::tomato2);
    c.field("pointer2", &oniondrag::pointer2);
    c.field("grid2", &oniondrag::grid2);
    c.field("onion", &oniondrag::onion);
    describeFamily(c);
}

saleddrag::saleddrag() : DropAndReturnItem(saleddragRules) {}

void saleddrag::describe(ClassBuilder<saleddrag>& c) {
    c.field("saled2", &saleddrag::saled2);
    c.field("cucumber2", &saleddrag::cucumber2);
    c.field("onion2", &saleddrag::onion2);
    c.field("tomato2", &saleddrag::tomato2);
    c.field("pointer2", &saleddrag::pointer2);
    c.field("grid2", &saleddrag::grid2);
    c.field("saled", &saleddrag::saled);
    describeFamily(c);
}

tomatodrag::tomatodrag() : DropAndReturnItem(tomatodragRules) {}

void tomatodrag::describe(ClassBuilder<tomatodrag>& c) {
    c.field("saled2", &tomatodrag::saled2);
    c.field("cucumber2", &tomatodrag::cucumber2);
    c.field("onion2", &tomatodrag::onion2);
    c.field("tomato2", &tomatodrag::tomato2);
    c.field("pointer2", &tomatodrag::pointer2);
    c.field("tomato", &tomatodrag::tomato);
    c.field("grid2", &tomatodrag::grid2);
    describeFamily(c);
}

} // namespace burger
