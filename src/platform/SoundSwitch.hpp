#pragma once

#include "platform/AudioOutput.hpp"

#include <functional>
#include <string>

namespace burger {

// The grown-up's switch for the game's sound, between the scenes and the speakers: while
// it is off, no effect and no music gets through. The music the scenes ask for meanwhile
// is remembered, so the right loop comes back when it is turned on.
class SoundSwitch : public AudioOutput {
public:
    explicit SoundSwitch(AudioOutput& speakers) : speakers_(speakers) {}

    void play(const std::string& sound, float volume) override;
    void playFeedback(const std::string& sound, float volume) override;
    void playMusic(const std::string& music) override;
    void stopSounds() override { speakers_.stopSounds(); }

    bool on() const { return on_; }
    // Off stops what is sounding and the music; on brings the music back.
    void setOn(bool on);

    // Told of each change made by setOn (to keep it for the next run).
    std::function<void(bool on)> onChange;

private:
    AudioOutput& speakers_;
    bool on_ = true;
    std::string music_;
};

} // namespace burger
