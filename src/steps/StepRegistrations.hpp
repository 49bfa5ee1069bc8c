#pragma once

namespace burger {

class ControllerRegistry;

// The controller classes of every cooking step. Each folder of src/steps/ is one step,
// and its registration.cpp registers that step's classes: adding a step is adding its
// folder, and the build finds it.
void registerStepControllers(ControllerRegistry& registry);

} // namespace burger
