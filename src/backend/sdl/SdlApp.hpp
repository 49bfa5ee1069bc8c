#pragma once

#include "backend/LaunchOptions.hpp"

namespace burger {

class ControllerRegistry;

struct WindowOptions {
    LaunchOptions launch;
    bool fullscreen = false;
    long long frames = 0; // quit after this many presented frames; 0: play until closed
};

// The game in a window: SDL events in, frames paced by vsync or a 60 Hz cap, drawing out.
// Returns the process exit code.
int runWindow(const WindowOptions& options, const ControllerRegistry& registry);

} // namespace burger
