#pragma once

#include "platform/Device.hpp"

#include <SDL.h>

namespace burger {

// The device as SDL shows it: the system browser, a phone's screen size, standard error
// as the diagnostic log.
class SdlDevice : public Device {
public:
    explicit SdlDevice(SDL_Window* window);

    void quit() override { quitRequested_ = true; }
    void openUrl(const std::string& url) override;
    void setResolution(int width, int height, bool fullscreen) override;
    void log(const std::string& line) override;

    bool quitRequested() const { return quitRequested_; }

private:
    SDL_Window* window_;
    bool phone_; // only a phone's screen takes the game's resolution requests
    bool quitRequested_ = false;
};

} // namespace burger
