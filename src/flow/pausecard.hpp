#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The pause card over a cooking step, for a grown-up: it holds the step still, and gives
// a way back to it, the sound switch (a speakerbutton of its own) and a way home to the
// menu. Home is a button held for a second, its ring filling as it is held, so a child's
// tap does not end the game; it loads the menu at once, the step's pending calls going
// with it as at any scene change. The back key resumes.
class pausecard : public Controller {
public:
    SceneObject* homebutton = nullptr; // the held button home
    SceneObject* homering = nullptr;   // its ring, filling while it is held

    static constexpr const char* home = "scene 1";

    static void describe(ClassBuilder<pausecard>& c);

    void prepare() override;
    void create() override;
    void update() override;
    void resume();
    void gohome();
    void back();
};

} // namespace burger
