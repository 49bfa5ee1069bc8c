/*
 * Checks how window and app events pause and resume the game. A table gives the expected paused
 * state after each event, once from play and once from a minimised start, and one test runs every
 * row through a new WindowLifecycle for each start. A second test covers repeated resumes.
 */
#include "backend/sdl/WindowLifecycle.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace burger::test {

namespace {

SDL_Event app(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Equal columns mean that the event sets the state whatever it was before. False then true means
// that it leaves the state alone.
struct Case {
    const char* name;
    SDL_Event event;
    bool pausedFromPlay;     // what the event leaves a running game
    bool pausedFromMinimise; // what it leaves a minimised one
};

const std::vector<Case> cases = {
    {"restored", window(SDL_WINDOWEVENT_RESTORED), false, false},
    {"shown", window(SDL_WINDOWEVENT_SHOWN), false, false},
    {"maximized", window(SDL_WINDOWEVENT_MAXIMIZED), false, false},
    {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), false, false},
    {"will enter foreground", app(SDL_APP_WILLENTERFOREGROUND), false, false},
    {"did enter foreground", app(SDL_APP_DIDENTERFOREGROUND), false, false},
    {"minimized", window(SDL_WINDOWEVENT_MINIMIZED), true, true},
    {"hidden", window(SDL_WINDOWEVENT_HIDDEN), true, true},
    {"will enter background", app(SDL_APP_WILLENTERBACKGROUND), true, true},
    {"did enter background", app(SDL_APP_DIDENTERBACKGROUND), true, true},
    // These say nothing of whether the player sees the game.
    {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), false, true},
    {"exposed", window(SDL_WINDOWEVENT_EXPOSED), false, true},
    {"moved", window(SDL_WINDOWEVENT_MOVED), false, true},
    {"size changed", window(SDL_WINDOWEVENT_SIZE_CHANGED), false, true},
    {"key down", app(SDL_KEYDOWN), false, true},
};

} // namespace

// The value handle returns tells whether the state changed, not what it is. From play a change
// means pausing, so it equals the column; from minimised a change means resuming, so it is the
// column negated. Focus lost, with false and true, must return false both times.
TEST(WindowLifecycle, EachEventPausesOrResumesAsTheTableSays) {
    for (const Case& c : cases) {
        WindowLifecycle playing;
        EXPECT_EQ(playing.handle(c.event), c.pausedFromPlay) << c.name;
        EXPECT_EQ(playing.paused(), c.pausedFromPlay) << c.name;

        WindowLifecycle minimised;
        // The second half of the row means nothing unless the game starts out paused, so a failure
        // here ends the test.
        ASSERT_TRUE(minimised.handle(window(SDL_WINDOWEVENT_MINIMIZED)));
        EXPECT_EQ(minimised.handle(c.event), !c.pausedFromMinimise) << c.name;
        EXPECT_EQ(minimised.paused(), c.pausedFromMinimise) << c.name;
    }
}

TEST(WindowLifecycle, AResumeAfterAResumeChangesNothing) {
    WindowLifecycle life;
    life.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(life.handle(window(SDL_WINDOWEVENT_SHOWN)));
    EXPECT_FALSE(life.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_FALSE(life.paused());
}

} // namespace burger::test
