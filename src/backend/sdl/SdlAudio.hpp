#pragma once

#include "backend/sdl/AudioMixer.hpp"
#include "platform/AudioOutput.hpp"
#include "platform/MusicRecipe.hpp"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace burger {

class Assets;
class GameError;

// Plays the game's synthesised sounds and music through SDL's own audio: the game mixes
// them itself (AudioMixer) in SDL's audio callback. The audio device opens at the first
// sound, so a start-up pays nothing for it, and a music loop is made on another thread,
// so a scene with music shows as soon as one without. With no device, or once it is lost,
// the game goes on silent and tries again at a later sound.
class SdlAudio : public AudioOutput {
public:
    // `makesBeside`: a music loop is made on a thread of its own, beside the game; else a
    // few of its notes after each frame, from the one that asks for it.
    explicit SdlAudio(const Assets& assets, bool makesBeside = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& sound, float volume) override;
    void playMusic(const std::string& music) override;
    void stopSounds() override;
    // Once a frame, after it is shown: makes the loop the game asks for on another thread,
    // from the second frame on, and starts it once it is made.
    void update();
    // Opens the device now rather than at the first sound, for a host where opening it
    // is a long wait better had before the first frame than in play; false without one.
    bool openNow() { return open(); }
    // What is playing stops where it is while the game is in the background.
    void setPaused(bool paused);
    // SDL_AUDIODEVICEREMOVED for `which`: if it is this device, it is closed and opened
    // again at a later sound.
    void deviceRemoved(SDL_AudioDeviceID which);

    // The open device, 0 while there is none.
    SDL_AudioDeviceID device() const { return device_; }
    // Effects still sounding, and whether a loop plays (for tests).
    std::size_t soundsPlaying() const;
    bool musicPlaying() const;

    // How long a silent game waits before it tries a device again.
    static constexpr Uint64 retryMilliseconds = 3000;
    // What a frame spends on a loop made with no thread beside the game: a quarter of a
    // frame at 60 a second, so the loop is ready within a second and no frame waits long.
    static constexpr std::chrono::milliseconds loopSliceAfterFrame{4};

private:
    static void mixInto(void* self, Uint8* stream, int bytes);
    bool open();
    void close();
    const std::vector<std::int16_t>* sound(const std::string& name);
    void startMusic();
    // The loop made beside the game is taken and started, or refused for good if it could not be made.
    void takeLoopMadeBeside();
    void refuseMusic(const std::string& name, const GameError& why);

    const Assets& assets_;
    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    Uint64 retryAt_ = 0;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    bool paused_ = false;
    // The audio thread reads it: changed only with the device locked.
    AudioMixer mixer_;
    // Samples stay for the game's whole run, so a voice never outlives what it plays.
    std::map<std::string, std::vector<std::int16_t>> sounds_;
    std::map<std::string, std::vector<std::int16_t>> loops_;
    std::set<std::string> refused_;      // sounds that cannot be made, reported once
    std::set<std::string> refusedMusic_; // and loops
    std::string music_;             // the loop the game asks for; empty for none
    bool makesBeside_;
    std::string making_;            // the loop being made
    std::future<std::vector<std::int16_t>> made_;   // beside the game
    std::optional<LoopSynthesis> synthesis_;        // or a few notes a frame
    std::string madeLastFrame_;                     // made so, and started at the next
    std::atomic<bool> quitting_{false};
    int updates_ = 0; // up to the second
};

} // namespace burger
