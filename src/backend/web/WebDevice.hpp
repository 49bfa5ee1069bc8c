#pragma once

#include "backend/sdl/SdlDevice.hpp"
#include "platform/ParticleSystem.hpp"

namespace burger {

// The device as a phone's browser shows it: store pages open in a new tab, the page is
// the screen (the game's resolution requests change nothing), and the diagnostic log
// goes to the browser's console.
class WebDevice : public SdlDevice {
public:
    explicit WebDevice(SDL_Window* window) : SdlDevice(window) {}

    // A page cannot close itself, and a child would only lose the game: the page plays on.
    void quit() override;
    void openUrl(const std::string& url) override;
    void setResolution(int width, int height, bool fullscreen) override;
    void log(const std::string& line) override;

    // The page round the canvas (the safe area's insets, beside a notch) and the browser's
    // bars take the colour of the scene shown, so the game is not framed in another one.
    static void showBackground(Colour colour);
};

} // namespace burger
