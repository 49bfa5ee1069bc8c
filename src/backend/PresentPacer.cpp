#include "backend/PresentPacer.hpp"

#include <utility>

namespace burger {

PresentPacer::PresentPacer(std::uint64_t ticksPerSecond, Clock clock, Sleep sleep)
    : ticksPerSecond_(ticksPerSecond), clock_(std::move(clock)), sleep_(std::move(sleep)),
      refresh_(ticksPerSecond / assumedHz) {}

void PresentPacer::setRefreshRate(int hz) {
    refresh_ = ticksPerSecond_ / static_cast<std::uint64_t>(hz > 0 ? hz : assumedHz);
}

void PresentPacer::presented() {
    const std::uint64_t now = clock_();
    if (!last_ || now < *last_) {
        last_ = now;
        return;
    }
    // A present that waited for the screen comes a whole refresh after the one before,
    // give or take the screen's jitter; one that did not, after the frame's own work.
    if (vsync_ && (now - *last_) * 4 >= refresh_ * 3) {
        last_ = now;
        return;
    }
    const std::uint64_t next = *last_ + refresh_;
    if (now >= next) {
        last_ = now; // a frame slower than the screen: no wait, and the refreshes count from it
        return;
    }
    sleep_(next - now);
    // The next refresh counts from this one, not from when the wait ended, so that a
    // wait that ends a little late does not slow the frames over a run.
    last_ = next;
}

} // namespace burger
