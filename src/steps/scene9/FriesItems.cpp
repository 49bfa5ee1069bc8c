#include "steps/scene9/FriesItems.hpp"

namespace burger {

namespace {

const DragRules frieddragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("fried"), front("grid3")},
    .onReach = {hide("fried5"), hide("fried6"), hide("fried7"), show("fried2shadow"), show("camerabutton")}};

const DragRules fried2dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid3"), front("fried2")},
    .onReach = {hide("fried5"), hide("fried6"), show("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedAd()}};

const DragRules fried3dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("grid3"), front("fried3")},
    .onReach = {show("fried5"), hide("fried6"), hide("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedAd()}};

const DragRules fried4dragRules{.depth = 700, .target = "juicecollider", .returnOnAnyContact = true, .reached = DragRules::Reached::Kept,
    .beforeMove = {front("fried4"), front("grid3")},
    .onReach = {hide("fried5"), show("fried6"), hide("fried7"), hide("fried2shadow"), show("camerabutton"), rewardedAd()}};

} // namespace

frieddrag::frieddrag() : DropAndReturnItem(frieddragRules) {}

void frieddrag::describe(ClassBuilder<frieddrag>& c) {
    c.field("fried5", &frieddrag::fried5);
    c.field("fried6", &frieddrag::fried6);
    c.field("fried7", &frieddrag::fried7);
    c.field("fried2shadow", &frieddrag::fried2shadow);
    c.field("camerabutton", &frieddrag::camerabutton);
    c.field("grid3", &frieddrag::grid3);
    c.field("fried", &frieddrag::fried);
    describeFamily(c);
}

fried2drag::fried2drag() : DropAndReturnItem(fried2dragRules) {}

void fried2drag::describe(ClassBuilder<fried2drag>& c) {
    c.field("fried5", &fried2drag::fried5);
    c.field("fried6", &fried2drag::fried6);
    c.field("fried7", &fried2drag::fried7);
    c.field("fried2shadow", &fried2drag::fried2shadow);
    c.field("camerabutton", &fried2drag::camerabutton);
    c.field("grid3", &fried2drag::grid3);
    c.field("fried2", &fried2drag::fried2);
    describeFamily(c);
}

fried3drag::fried3drag() : DropAndReturnItem(fried3dragRules) {}

void fried3drag::describe(ClassBuilder<fried3drag>& c) {
    c.field("fried5", &fried3drag::fried5);
    c.field("fried6", &fried3drag::fried6);
    c.field("fried7", &fried3drag::fried7);
    c.field("fried2shadow", &fried3drag::fried2shadow);
    c.field("camerabutton", &fried3drag::camerabutton);
    c.field("grid3", &fried3drag::grid3);
    c.field("fried3", &fried3drag::fried3);
    describeFamily(c);
}

fried4drag::fried4drag() : DropAndReturnItem(fried4dragRules) {}

void fried4drag::describe(ClassBuilder<fried4drag>& c) {
    c.field("fried5", &fried4drag::fried5);
    c.field("fried6", &fried4drag::fried6);
    c.field("fried7", &fried4drag::fried7);
    c.field("fried2shadow", &fried4drag::fried2shadow);
    c.field("camerabutton", &fried4drag::camerabutton);
    c.field("grid3", &fried4drag::grid3);
    c.field("fried4", &fried4drag::fried4);
    describeFamily(c);
}

} // namespace burger
