#pragma once

namespace burger {

class ControllerRegistry;

// Every controller class the game's scenes may attach.
void registerGameControllers(ControllerRegistry& registry);

} // namespace burger
