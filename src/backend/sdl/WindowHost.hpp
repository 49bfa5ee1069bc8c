#pragma once

#include "backend/sdl/SdlDevice.hpp"
#include "platform/ParticleSystem.hpp"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace burger {

class Engine;

// What the platform around the window gives it and hears from it. The window names no
// platform: this class is the desktop's, and another backend builds on it (the browser's
// page, in src/backend/web/), each with its own makeWindowHost.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The device the game talks to.
    virtual std::unique_ptr<SdlDevice> makeDevice(SDL_Window* window) const {
        return std::make_unique<SdlDevice>(window);
    }
    // Whether files in the user folder outlast the process, so an art cache is worth keeping.
    virtual bool keepsFiles() const { return true; }
    // Whether there are threads beside the drawing one: the first scene's art is then made
    // while the window opens, and a music loop beside the game rather than in a frame.
    virtual bool hasThreads() const { return true; }
    // Whether the audio device opens before the first frame rather than at the first sound.
    virtual bool opensSoundAtStart() const { return false; }
    // Where the ads' stand-in says what it is asked; standard error where this is empty.
    virtual std::function<void(const std::string& line)> adLog() const { return {}; }
    // The game has started on its first scene: a host may answer questions about it.
    virtual void started(Engine& /*engine*/) {}
    // A scene is shown, on this background colour.
    virtual void sceneShown(Colour /*background*/) {}
    // The user's settings were written to the user folder.
    virtual void settingsWritten() {}
    // Whether the player cannot see the game, beside the window being in the background.
    virtual bool unseen() const { return false; }
    // Whether the host calls the frames at its screen's rate (the window then neither
    // paces nor waits), and goes on calling them after runWindow returns, the window
    // staying for good; `frame` is called until it returns false.
    virtual bool callsFrames() const { return false; }
    virtual void callFrames(std::function<bool()> /*frame*/) {}
};

// The host of this build's platform.
std::unique_ptr<WindowHost> makeWindowHost();

} // namespace burger
