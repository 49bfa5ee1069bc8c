#pragma once

#include "backend/LaunchOptions.hpp"

namespace burger {

class ControllerRegistry;

struct HeadlessOptions {
    LaunchOptions launch;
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
