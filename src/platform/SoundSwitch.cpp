/*
 * Passes sound calls on to the speakers while the switch is on and drops them while it is off,
 * except that the music last asked for is kept in either state.
 */
#include "platform/SoundSwitch.hpp"

namespace burger {

void SoundSwitch::play(const std::string& sound, float volume) {
    if (on_) {
        speakers_.play(sound, volume);
    }
}

void SoundSwitch::playFeedback(const std::string& sound, float volume) {
    if (on_) {
        speakers_.playFeedback(sound, volume);
    }
}

void SoundSwitch::playMusic(const std::string& music) {
    music_ = music;
    if (on_) {
        speakers_.playMusic(music);
    }
}

void SoundSwitch::setOn(bool on) {
    if (on == on_) {
        return;
    }
    // Set before onChange runs, so a listener that asks on() gets the new state.
    on_ = on;
    if (on) {
        speakers_.playMusic(music_);
    } else {
        speakers_.stopSounds();
        speakers_.playMusic({});
    }
    if (onChange) {
        onChange(on);
    }
}

} // namespace burger
