#include "platform/FixedStep.hpp"

#include <algorithm>

namespace burger {

FixedStep::FixedStep(std::uint64_t ticksPerSecond, int stepsPerSecond, int maxSteps)
    : ticksPerSecond_(ticksPerSecond), stepsPerSecond_(static_cast<std::uint64_t>(stepsPerSecond)),
      maxSteps_(maxSteps) {}

int FixedStep::advance(std::uint64_t now) {
    if (frozen_) {
        return 0;
    }
    if (!last_) {
        // One step now, and the next ones half a step off the frame edges: a screen at the
        // step rate whose frames jitter a little still runs exactly one step a frame.
        due_ = ticksPerSecond_ + ticksPerSecond_ / 2;
    } else if (now > *last_) {
        due_ += (now - *last_) * stepsPerSecond_;
    }
    last_ = now;
    const std::uint64_t whole = due_ / ticksPerSecond_;
    const auto steps = static_cast<int>(std::min<std::uint64_t>(whole, static_cast<std::uint64_t>(maxSteps_)));
    // A stall's backlog is dropped, not run over the frames after it.
    due_ %= ticksPerSecond_;
    return steps;
}

void FixedStep::setFrozen(bool frozen) {
    if (frozen) {
        last_.reset();
    }
    frozen_ = frozen;
}

} // namespace burger
