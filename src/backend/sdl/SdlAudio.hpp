#pragma once

#include "platform/AudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace burger {

class Assets;

// Plays the game's synthesised sounds through SDL_mixer. The audio device opens at the
// first sound, so a start-up pays nothing for it. With no device, or once it is lost,
// the game goes on silent and tries again at a later sound.
class SdlAudio : public AudioOutput {
public:
    explicit SdlAudio(const Assets& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& sound, float volume) override;
    // What is playing stops where it is while the game is in the background.
    void setPaused(bool paused);
    // SDL_AUDIODEVICEREMOVED: the device is closed and opened again at a later sound.
    void deviceRemoved();

    // How long a silent game waits before it tries a device again.
    static constexpr Uint64 retryMilliseconds = 3000;

private:
    bool open();
    void close();
    Mix_Chunk* chunk(const std::string& sound);

    const Assets& assets_;
    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    Uint64 retryAt_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> refused_; // sounds that cannot be made, reported once
};

} // namespace burger
