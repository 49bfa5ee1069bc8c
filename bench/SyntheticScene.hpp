#pragma once

#include <string>

namespace burger {
class ControllerRegistry;
}

namespace burger::bench {

// A made-up scene for the per-frame figure, sized by its object count: groups of five
// objects (a parent with an image, a collider and a controller; three children, two of
// them with images; one grandchild with an image; every tenth parent turned by an
// animator), spread over an area that grows with the count, so that density and
// overlaps stay alike.
struct SyntheticScene {
    int objects;

    int groups() const { return objects / 5; }
    int colliders() const { return groups(); }
    // Calls each group keeps pending far in the future: two an object.
    static constexpr int callsPerGroup = 10;
    // One group in this many also has a call repeating through the measured frames.
    static constexpr int tickerEvery = 20;

    // The scene file's text.
    std::string json() const;
};

// The controllers the synthetic scene names: "benchgroup" and "benchticker".
void registerBenchControllers(ControllerRegistry& registry);
// Contact calls the groups' controllers had since the process started (two a pair of
// colliders that began touching).
long contactCalls();

} // namespace burger::bench
