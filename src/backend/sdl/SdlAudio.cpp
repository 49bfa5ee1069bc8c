#include "backend/sdl/SdlAudio.hpp"

#include "platform/Assets.hpp"
#include "platform/GameError.hpp"
#include "platform/SoundSynth.hpp"

#include <algorithm>
#include <cstdio>

namespace burger {

SdlAudio::SdlAudio(const Assets& assets) : assets_(assets) {}

SdlAudio::~SdlAudio() {
    for (auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    if (state_ == State::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::open() {
    if (state_ == State::Closed) {
        const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (ok) {
            Mix_AllocateChannels(16);
            state_ = State::Open;
        } else {
            std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", SDL_GetError());
            state_ = State::Unavailable;
        }
    }
    return state_ == State::Open;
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
    if (!open()) {
        return;
    }
    Mix_Chunk* c = chunk(sound);
    Mix_VolumeChunk(c, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(-1, c, 0);
}

} // namespace burger
