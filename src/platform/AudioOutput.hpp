#pragma once

#include <string>

namespace burger {

// Where audio sources send their sounds: the speakers, or a recorder when headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& sound, float volume) = 0;
};

} // namespace burger
