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
// drawing out at most once a refresh of the display (see PresentPacer).
// Returns the process exit code.
int runWindow(const WindowOptions& options, const ControllerRegistry& registry);

} // namespace burger
