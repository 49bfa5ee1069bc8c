#include "backend/sdl/WindowHost.hpp"

namespace burger {

// On a desktop the window is all there is: the host's defaults are its own.
std::unique_ptr<WindowHost> makeWindowHost() { return std::make_unique<WindowHost>(); }

} // namespace burger
