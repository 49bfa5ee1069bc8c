#pragma once

#include <string>

namespace burger {

// Where audio sources send their sounds, and scenes their music: the speakers, or a
// recorder when headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& sound, float volume) = 0;
    // The game's own answer to the child (a pop at a pickup, a cheer when a step is done),
    // beside the scenes' sounds: heard as they are, counted apart from them.
    virtual void playFeedback(const std::string& sound, float volume) { play(sound, volume); }
    // The loop to play until another is asked for; empty for none. Asking for the loop
    // that plays lets it play on.
    virtual void playMusic(const std::string& music) = 0;
    // Every effect still sounding stops; the music plays on.
    virtual void stopSounds() = 0;
};

} // namespace burger
