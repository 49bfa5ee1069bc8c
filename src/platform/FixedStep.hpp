#pragma once

#include <cstdint>
#include <optional>

namespace burger {

// Turns a real clock into whole game steps of a fixed length, so the game plays the same
// frames on a screen of any rate as the headless runner does at one step a frame.
// Counts in the clock's own ticks, so that no rounding builds up over a long run.
class FixedStep {
public:
    // `ticksPerSecond`: the rate of the clock handed to advance().
    explicit FixedStep(std::uint64_t ticksPerSecond, int stepsPerSecond = 60, int maxSteps = 5);

    // The steps to run for a presented frame at clock time `now`: 0 to maxSteps. The first
    // frame, and the first after a freeze, runs one. A stall runs maxSteps and drops the
    // rest of its time.
    int advance(std::uint64_t now);

    // While frozen (the game in the background) no time is due, and on thawing the time
    // spent frozen is not made up.
    void setFrozen(bool frozen);

    double stepSeconds() const { return 1.0 / static_cast<double>(stepsPerSecond_); }
    int maxSteps() const { return maxSteps_; }

private:
    std::uint64_t ticksPerSecond_;
    std::uint64_t stepsPerSecond_;
    int maxSteps_;
    std::optional<std::uint64_t> last_;
    // Time due, in ticks times steps a second: one step is ticksPerSecond_ of it.
    std::uint64_t due_ = 0;
    bool frozen_ = false;
};

} // namespace burger
