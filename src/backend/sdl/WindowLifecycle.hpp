#pragma once

#include <SDL.h>

namespace burger {

// Whether the window's game stands still. Minimised, hidden or sent to the background
// pauses it. Window managers differ in what they send when the window comes back (some
// a restore, some only a maximise, a map or a focus), so any sign that the player sees
// it again resumes it.
class WindowLifecycle {
public:
    // Returns whether `e` changed the pause state.
    bool handle(const SDL_Event& e) {
        const bool before = paused_;
        switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: paused_ = true; break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: paused_ = false; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: paused_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: paused_ = false; break;
            default: break;
            }
            break;
        default: break;
        }
        return paused_ != before;
    }

    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

} // namespace burger
