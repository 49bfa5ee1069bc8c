#include "steps/scene9/PopcornItems.hpp"

namespace burger {

std::int32_t popcorn1drag::popcornactive = 0;

namespace {

const DragRules popcorn1dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn1")},
    .onReach = {show("popcorn5"), hide("popcorn6"), hide("popcorn7"), hide("popcorn2shadow"), rewardedAd(), choose(&popcorn1drag::popcornactive, 1), show("camerabutton")}};

const DragRules popcorn2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn2")},
    .onReach = {hide("popcorn5"), show("popcorn6"), hide("popcorn7"), hide("popcorn2shadow"), show("camerabutton"), rewardedAd()}};

const DragRules popcorn3dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("popcorn3"), front("grid4")},
    .onReach = {hide("popcorn5"), hide("popcorn6"), show("popcorn7"), hide("popcorn2shadow"), show("camerabutton"), rewardedAd()}};

const DragRules popcorn4dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid4"), front("popcorn4")},
    .onReach = {hide("popcorn5"), hide("popcorn6"), hide("popcorn7"), show("popcorn2shadow"), show("camerabutton")}};

} // namespace

popcorn1drag::popcorn1drag() : DropAndReturnItem(popcorn1dragRules) {}

void popcorn1drag::describe(ClassBuilder<popcorn1drag>& c) {
    c.field("popcorn5", &popcorn1drag::popcorn5);
    c.field("popcorn6", &popcorn1drag::popcorn6);
    c.field("popcorn7", &popcorn1drag::popcorn7);
    c.field("popcorn2shadow", &popcorn1drag::popcorn2shadow);
    c.field("camerabutton", &popcorn1drag::camerabutton);
    c.field("grid4", &popcorn1drag::grid4);
    c.field("popcorn1", &popcorn1drag::popcorn1);
    describeFamily(c);
}

popcorn2drag::popcorn2drag() : DropAndReturnItem(popcorn2dragRules) {}

void popcorn2drag::describe(ClassBuilder<popcorn2drag>& c) {
    c.field("popcorn5", &popcorn2drag::popcorn5);
    c.field("popcorn6", &popcorn2drag::popcorn6);
    c.field("popcorn7", &popcorn2drag::popcorn7);
    c.field("popcorn2shadow", &popcorn2drag::popcorn2shadow);
    c.field("camerabutton", &popcorn2drag::camerabutton);
    c.field("grid4", &popcorn2drag::grid4);
    c.field("popcorn2", &popcorn2drag::popcorn2);
    describeFamily(c);
}

popcorn3drag::popcorn3drag() : DropAndReturnItem(popcorn3dragRules) {}

void popcorn3drag::describe(ClassBuilder<popcorn3drag>& c) {
    c.field("popcorn5", &popcorn3drag::popcorn5);
    c.field("popcorn6", &popcorn3drag::popcorn6);
    c.field("popcorn7", &popcorn3drag::popcorn7);
    c.field("popcorn2shadow", &popcorn3drag::popcorn2shadow);
    c.field("camerabutton", &popcorn3drag::camerabutton);
    c.field("grid4", &popcorn3drag::grid4);
    c.field("popcorn3", &popcorn3drag::popcorn3);
    describeFamily(c);
}

popcorn4drag::popcorn4drag() : DropAndReturnItem(popcorn4dragRules) {}

void popcorn4drag::describe(ClassBuilder<popcorn4drag>& c) {
    c.field("popcorn5", &popcorn4drag::popcorn5);
    c.field("popcorn6", &popcorn4drag::popcorn6);
    c.field("popcorn7", &popcorn4drag::popcorn7);
    c.field("popcorn2shadow", &popcorn4drag::popcorn2shadow);
    c.field("camerabutton", &popcorn4drag::camerabutton);
    c.field("grid4", &popcorn4drag::grid4);
    c.field("popcorn4", &popcorn4drag::popcorn4);
    describeFamily(c);
}

} // namespace burger
