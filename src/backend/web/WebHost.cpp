#include "backend/sdl/WindowHost.hpp"

#include "backend/web/WebDevice.hpp"
#include "backend/web/WebPage.hpp"
#include "backend/web/WebQueries.hpp"

#include <emscripten.h>

namespace burger {

namespace {

// The window in a browser's page: the page's device, no threads and no lasting files
// beyond the settings it keeps in the browser's storage, frames called by the page at its
// screen's rate, and the page told what it shows round the game.
class WebHost : public WindowHost {
public:
    std::unique_ptr<SdlDevice> makeDevice(SDL_Window* window) const override {
        return std::make_unique<WebDevice>(window);
    }
    // A page's files vanish with it: there, the renderer's textures are all it keeps.
    bool keepsFiles() const override { return false; }
    bool hasThreads() const override { return false; }
    // Opening a page's audio takes about 40 ms of its only thread: before the first frame,
    // not in play. It stays silent until the first tap lets it sound.
    bool opensSoundAtStart() const override { return true; }
    std::function<void(const std::string&)> adLog() const override {
        return [](const std::string& line) { emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); };
    }
    void started(Engine& engine) override { WebQueries::answerFrom(engine); }
    void sceneShown(Colour background) override { WebDevice::showBackground(background); }
    void settingsWritten() override { WebPage::keepUserFolder(); }
    bool unseen() const override { return WebPage::unseen(); }
    bool callsFrames() const override { return true; }
    void callFrames(std::function<bool()> frame) override {
        frame_ = std::move(frame);
        // The page calls each frame at the screen's rate, and main returns meanwhile.
        emscripten_set_main_loop_arg(
            [](void* self) {
                if (!static_cast<WebHost*>(self)->frame_()) emscripten_cancel_main_loop();
            },
            this, 0, 0);
    }

private:
    std::function<bool()> frame_;
};

} // namespace

std::unique_ptr<WindowHost> makeWindowHost() { return std::make_unique<WebHost>(); }

} // namespace burger
