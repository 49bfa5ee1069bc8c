#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace burger {

// Keeps a window's presents to one a refresh of its display. A renderer that claims
// vsync usually waits for the refresh in its present, but some do not (a driver drawing
// off screen, a hidden or covered window, a remote desktop, a virtual machine) and come
// back at once: every frame drawn faster than the screen shows them is work for nothing.
// So the intervals of the presents are measured, and one that came back sooner than
// three quarters of a refresh after the last is held by the clock to the next refresh,
// as is every present where the renderer claims no vsync.
// Counts in the clock's own ticks, as the game's steps do.
class PresentPacer {
public:
    using Clock = std::function<std::uint64_t()>;
    using Sleep = std::function<void(std::uint64_t ticks)>;

    // `ticksPerSecond`: the rate of `clock`, which `sleep` waits in.
    PresentPacer(std::uint64_t ticksPerSecond, Clock clock, Sleep sleep);

    // The display's refresh rate, 0 where it reports none: 60 a second is taken then.
    void setRefreshRate(int hz);
    // Whether the renderer claims that its present waits for the refresh.
    void setVsync(bool vsync) { vsync_ = vsync; }

    // Right after a present: waits, where it came too soon, until the next refresh.
    void presented();
    static constexpr int assumedHz = 60;

private:
    std::uint64_t ticksPerSecond_;
    Clock clock_;
    Sleep sleep_;
    std::uint64_t refresh_;
    bool vsync_ = false;
    // When the last present came back, or the refresh it was held to.
    std::optional<std::uint64_t> last_;
};

} // namespace burger
