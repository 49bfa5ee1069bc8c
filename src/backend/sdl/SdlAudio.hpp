#pragma once

#include "platform/AudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

namespace burger {

class Assets;

// Plays the game's synthesised sounds through SDL_mixer. The audio device opens at the
// first sound, so a start-up pays nothing for it; with no device the game goes on silent.
class SdlAudio : public AudioOutput {
public:
    explicit SdlAudio(const Assets& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& sound, float volume) override;

private:
    bool open();
    Mix_Chunk* chunk(const std::string& sound);

    const Assets& assets_;
    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace burger
