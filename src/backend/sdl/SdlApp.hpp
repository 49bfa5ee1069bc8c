#pragma once

#include "platform/Device.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

class ControllerRegistry;

struct WindowOptions {
    std::string assets;
    std::vector<std::string> sceneFolders;
    std::string scene;
    std::optional<Platform> platform;
    int width = 960;
    int height = 640;
    bool fullscreen = false;
    long long frames = 0; // quit after this many presented frames; 0: play until closed
};

// The game in a window: SDL events in, frames paced by vsync or a 60 Hz cap, drawing out.
// Returns the process exit code.
int runWindow(const WindowOptions& options, const ControllerRegistry& registry);

} // namespace burger
