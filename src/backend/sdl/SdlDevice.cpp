#include "backend/sdl/SdlDevice.hpp"

#include <cstdio>

namespace burger {

void SdlDevice::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "cannot open %s: %s\n", url.c_str(), SDL_GetError());
    }
}

void SdlDevice::setResolution(int width, int height, bool /*fullscreen*/) {
    // Full screen stays the desktop's own mode: the safe area is fitted into whatever the
    // screen is, so switching the monitor's mode would only flicker. A window takes the size.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SdlDevice::log(const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); }

} // namespace burger
