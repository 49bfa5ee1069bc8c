/*
 * Flips the game's sound switch and redraws the two pictures from the switch itself, keeping no
 * copy of its state.
 */
#include "flow/speakerbutton.hpp"

#include "platform/Components.hpp"
#include "platform/SceneObject.hpp"
#include "platform/SoundSwitch.hpp"

namespace burger {

void speakerbutton::describe(ClassBuilder<speakerbutton>& c) {
    BURGER_FIELD(c, soundon);
    BURGER_FIELD(c, soundoff);
    BURGER_FIELD(c, onaudio);
    BURGER_OPERATION(c, onclick);
}

void speakerbutton::create() { show(); }

void speakerbutton::onclick() {
    sound().setOn(!sound().on());
    show();
    // Tested after the flip, so the sample plays only once the sound is back on.
    if (sound().on()) {
        onaudio->play();
    }
}

void speakerbutton::show() {
    soundon->setActive(sound().on());
    soundoff->setActive(!sound().on());
}

} // namespace burger
