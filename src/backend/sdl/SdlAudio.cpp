#include "backend/sdl/SdlAudio.hpp"

#include "platform/Assets.hpp"
#include "platform/GameError.hpp"
#include "platform/SoundSynth.hpp"

#include <algorithm>
#include <cstdio>

namespace burger {

SdlAudio::SdlAudio(const Assets& assets) : assets_(assets) {}

SdlAudio::~SdlAudio() { close(); }

void SdlAudio::close() {
    for (auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    // Chunks are converted to the device's format: a device opened later needs new ones.
    chunks_.clear();
    if (state_ == State::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::open() {
    if (state_ == State::Open) {
        return true;
    }
    if (state_ == State::Unavailable && SDL_GetTicks64() < retryAt_) {
        return false;
    }
    const bool init = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (init && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_AllocateChannels(16);
        if (state_ == State::Unavailable) {
            std::fprintf(stderr, "sound: audio device open again\n");
        }
        state_ = State::Open;
        return true;
    }
    if (state_ != State::Unavailable) {
        // Once an outage: the retries that follow fail quietly.
        std::fprintf(stderr, "sound: no audio device (%s); playing silently until one opens\n", SDL_GetError());
    }
    if (init) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state_ = State::Unavailable;
    retryAt_ = SDL_GetTicks64() + retryMilliseconds;
    return false;
}

void SdlAudio::deviceRemoved() {
    if (state_ != State::Open) {
        return;
    }
    std::fprintf(stderr, "sound: audio device lost; playing silently until one opens\n");
    close();
    state_ = State::Unavailable;
    retryAt_ = SDL_GetTicks64() + retryMilliseconds;
}

void SdlAudio::setPaused(bool paused) {
    if (state_ != State::Open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

Mix_Chunk* SdlAudio::chunk(const std::string& sound) {
    if (const auto it = chunks_.find(sound); it != chunks_.end()) {
        return it->second;
    }
    const std::string path = assets_.soundPath(sound);
    const auto text = assets_.read(path);
    if (!text) {
        throw GameError("sound '" + sound + "': cannot read " + path);
    }
    const std::string wav = wavFile(synthesize(parseSoundRecipe(*text, path)));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        throw GameError("sound '" + sound + "': " + Mix_GetError());
    }
    return chunks_[sound] = chunk;
}

void SdlAudio::play(const std::string& sound, float volume) {
    // A sound that cannot be made stays silent rather than stopping a child's game.
    if (refused_.count(sound) != 0 || !open()) {
        return;
    }
    Mix_Chunk* c = nullptr;
    try {
        c = chunk(sound);
    } catch (const GameError& e) {
        std::fprintf(stderr, "sound: %s; it stays silent\n", e.what());
        refused_.insert(sound);
        return;
    }
    Mix_VolumeChunk(c, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(-1, c, 0);
}

} // namespace burger
