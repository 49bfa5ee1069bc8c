#include "backend/sdl/SdlAudio.hpp"

#include "platform/Assets.hpp"
#include "platform/GameError.hpp"
#include "platform/MusicRecipe.hpp"
#include "platform/SoundSynth.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace burger {

namespace {

// Holds the audio thread off while the game changes what it mixes.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

std::string recipeText(const Assets& assets, const std::string& path, const std::string& what) {
    const auto text = assets.read(path, FileKind::Sound);
    if (!text) {
        throw GameError(what + ": cannot read " + path);
    }
    return *text;
}

} // namespace

SdlAudio::SdlAudio(const Assets& assets, bool makesBeside) : assets_(assets), makesBeside_(makesBeside) {}

SdlAudio::~SdlAudio() {
    close();
    // A game that quits while a loop is being made does not wait for the rest of it.
    quitting_ = true;
    if (made_.valid()) {
        made_.wait();
    }
}

void SdlAudio::mixInto(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(audio->channels_));
    audio->mixer_.mix(reinterpret_cast<float*>(stream), frames, audio->channels_);
}

void SdlAudio::close() {
    if (state_ != State::Open) {
        return;
    }
    // Once closed, the audio thread is gone: the mixer is the game's alone again.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    mixer_.stopAll();
    state_ = State::Closed;
}

bool SdlAudio::open() {
    if (state_ == State::Open) {
        return true;
    }
    if (state_ == State::Unavailable && SDL_GetTicks64() < retryAt_) {
        return false;
    }
    const bool init = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (init) {
        SDL_AudioSpec want{};
        want.freq = soundSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudio::mixInto;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Whatever the speakers take, SDL converts to from this.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        channels_ = want.channels;
    }
    if (device_ != 0) {
        if (state_ == State::Unavailable) {
            std::fprintf(stderr, "sound: audio device open again\n");
        }
        state_ = State::Open;
        // A device opens held: the music the game is in comes back before it starts.
        if (const auto loop = loops_.find(music_); loop != loops_.end()) {
            const DeviceLock lock(device_);
            mixer_.playMusic(loop->second);
        }
        SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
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

void SdlAudio::deviceRemoved(SDL_AudioDeviceID which) {
    if (state_ != State::Open || which != device_) {
        return;
    }
    std::fprintf(stderr, "sound: audio device lost; playing silently until one opens\n");
    close();
    state_ = State::Unavailable;
    retryAt_ = SDL_GetTicks64() + retryMilliseconds;
}

void SdlAudio::setPaused(bool paused) {
    paused_ = paused;
    if (state_ == State::Open) {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }
}

const std::vector<std::int16_t>* SdlAudio::sound(const std::string& name) {
    if (const auto it = sounds_.find(name); it != sounds_.end()) {
        return &it->second;
    }
    const std::string path = assets_.soundPath(name);
    const std::string text = recipeText(assets_, path, "sound '" + name + "'");
    return &(sounds_[name] = synthesize(parseSoundRecipe(text, path)));
}

void SdlAudio::play(const std::string& name, float volume) {
    // A sound that cannot be made stays silent rather than stopping a child's game.
    if (refused_.contains(name) || !open()) {
        return;
    }
    const std::vector<std::int16_t>* samples = nullptr;
    try {
        samples = sound(name);
    } catch (const GameError& e) {
        std::fprintf(stderr, "sound: %s; it stays silent\n", e.what());
        refused_.insert(name);
        return;
    }
    const DeviceLock lock(device_);
    mixer_.play(*samples, volume);
}

void SdlAudio::stopSounds() {
    if (state_ == State::Open) {
        const DeviceLock lock(device_);
        mixer_.stopSounds();
    }
}

void SdlAudio::playMusic(const std::string& music) {
    if (music == music_) {
        return; // the loop plays on across scenes that share it
    }
    music_ = music;
    if (loops_.contains(music)) {
        madeLastFrame_.clear(); // started now, not again
        startMusic();
    } else if (state_ == State::Open) {
        // Silence until update() has made the new loop, or for good if it cannot be made.
        const DeviceLock lock(device_);
        mixer_.playMusic({});
    }
}

void SdlAudio::update() {
    // The first frame's call does nothing: a game that quits after that frame does not
    // wait for a loop being made, and the loop's fade-in hides a frame's delay.
    if (updates_ < 2 && ++updates_ < 2) {
        return;
    }
    if (!madeLastFrame_.empty() && std::exchange(madeLastFrame_, {}) == music_) {
        startMusic();
    }
    if (!making_.empty() && made_.valid() && made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        takeLoopMadeBeside();
    } else if (synthesis_ && !synthesis_->advance(loopSliceAfterFrame)) {
        // Its last notes and opening the device (a page's audio, about 40 ms) are each a
        // frame's work: it starts at the next frame.
        loops_[making_] = std::exchange(synthesis_, std::nullopt)->finish();
        madeLastFrame_ = std::exchange(making_, {});
        return;
    }
    if (making_.empty() && !music_.empty() && !loops_.contains(music_) && !refusedMusic_.contains(music_)) {
        making_ = music_;
        const std::string path = assets_.musicPath(music_);
        auto recipe = [path, name = music_, this] {
            const auto text = assets_.read(path, FileKind::Music);
            if (!text) {
                throw GameError("music '" + name + "': cannot read " + path);
            }
            return parseMusicRecipe(*text, path);
        };
        if (makesBeside_) {
            // A loop takes longer to make than a frame lasts: it is made beside the game, so
            // no frame waits for it.
            made_ = std::async(std::launch::async, [recipe, this] { return synthesizeLoop(recipe(), &quitting_); });
        } else {
            // With no thread beside the game, a few notes of it after each frame.
            try {
                synthesis_.emplace(recipe());
            } catch (const GameError& e) {
                refuseMusic(std::exchange(making_, {}), e);
            }
        }
    }
    if (state_ != State::Open && loops_.contains(music_)) {
        open(); // a loop waiting for a device is a sound waiting to be heard
    }
}

void SdlAudio::takeLoopMadeBeside() {
    const std::string name = std::exchange(making_, {});
    try {
        loops_[name] = made_.get();
    } catch (const GameError& e) {
        refuseMusic(name, e);
        return;
    }
    if (name == music_) {
        startMusic();
    }
}

void SdlAudio::refuseMusic(const std::string& name, const GameError& why) {
    std::fprintf(stderr, "sound: %s; it stays silent\n", why.what());
    refusedMusic_.insert(name);
}

void SdlAudio::startMusic() {
    const auto loop = loops_.find(music_);
    if (loop == loops_.end()) {
        return;
    }
    if (state_ != State::Open) {
        open(); // which starts it
        return;
    }
    const DeviceLock lock(device_);
    mixer_.playMusic(loop->second);
}

std::size_t SdlAudio::soundsPlaying() const {
    if (state_ != State::Open) {
        return 0;
    }
    const DeviceLock lock(device_);
    return mixer_.soundsPlaying();
}

bool SdlAudio::musicPlaying() const {
    if (state_ != State::Open) {
        return false;
    }
    const DeviceLock lock(device_);
    return mixer_.musicPlaying();
}

} // namespace burger
