#pragma once

#include "platform/Device.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

class ControllerRegistry;

struct HeadlessOptions {
    std::string assets;
    std::vector<std::string> sceneFolders;
    std::string scene;
    std::optional<Platform> platform;
    int width = 960;
    int height = 640;
    double fps = 60;
    std::string script;
    std::optional<std::string> trace;
    std::optional<std::string> shots;
};

// Exit codes of a headless run.
enum HeadlessExit { AllHeld = 0, ExpectationFailedExit = 1, ScriptCannotRun = 2, GameDataError = 3 };

// The game with no window: a virtual clock at a fixed frame rate, the script's input,
// and a recorder in place of the device, the speakers and the ads service.
int runHeadless(const HeadlessOptions& options, const ControllerRegistry& registry);

} // namespace burger
