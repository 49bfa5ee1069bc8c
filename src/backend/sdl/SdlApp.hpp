#pragma once

#include "backend/LaunchOptions.hpp"

namespace burger {

class ControllerRegistry;

struct WindowOptions {
    LaunchOptions launch;
    bool fullscreen = false;
    long long frames = 0; // quit after this many game steps; 0: play until closed
    std::optional<std::string> trace; // scene loads and the closing record, as headless
};

// The game in a window: SDL events in, game steps of 1/60 s whatever the screen's rate,
// drawing out at the screen's rate (vsync, or a 60 Hz cap where vsync does not hold).
// Returns the process exit code.
int runWindow(const WindowOptions& options, const ControllerRegistry& registry);

} // namespace burger
