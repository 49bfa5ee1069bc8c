#include "backend/sdl/SdlDevice.hpp"

#include <cstdio>
#include <cstring>

namespace burger {

SdlDevice::SdlDevice(SDL_Window* window)
    : window_(window),
      phone_(std::strcmp(SDL_GetPlatform(), "Android") == 0 || std::strcmp(SDL_GetPlatform(), "iOS") == 0) {}

void SdlDevice::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "cannot open %s: %s\n", url.c_str(), SDL_GetError());
    }
}

void SdlDevice::setResolution(int width, int height, bool /*fullscreen*/) {
    // A desktop window keeps the size its player gave it (--size, by hand, F11): the game
    // asks for a phone's screen, and the safe area fits into any window anyway. Full screen
    // stays the screen's own mode, as switching it would only flicker.
    if (phone_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SdlDevice::log(const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); }

} // namespace burger
