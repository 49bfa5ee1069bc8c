#pragma once

#include "platform/Vec.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace burger {

class Scene;

// A child at random: each turn it looks at what is on screen and picks one thing to do
// with it, as play-script lines, so that a run can be written down and replayed. Taps and
// drags go to the objects a finger could reach, now and then to anywhere at all, with the
// back key and pauses between. The same seed makes the same choices on the same game.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    std::vector<std::string> nextTurn(const Scene& scene);

private:
    // Numbers drawn the same way by every standard library (its distributions are not).
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    double unit() { return static_cast<double>(random_() >> 11) * 0x1p-53; }

    Vec2 somewhere();
    Vec2 target(const Scene& scene, bool draggableOnly);
    std::string seconds(double lo, double hi);

    std::mt19937_64 random_;
};

} // namespace burger
