#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The menu's speaker: one button for a grown-up that turns all the game's sound, the
// music and every effect, off and on. Its two pictures show which it is; the sound
// coming back is heard at once.
class speakerbutton : public Controller {
public:
    SceneObject* soundon = nullptr;  // shown while the game is heard
    SceneObject* soundoff = nullptr; // shown while it is silent
    AudioSource* onaudio = nullptr;  // played as the sound comes back

    static void describe(ClassBuilder<speakerbutton>& c);

    void create() override;
    void onclick();

private:
    void show();
};

} // namespace burger
