#pragma once

#include "platform/AdNetwork.hpp"
#include "platform/ChildAdService.hpp"
#include "platform/AudioOutput.hpp"
#include "platform/Device.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace burger {

// Everything the game asked of the outside world during a headless run, counted for
// scripts and, with a trace, written as one JSON object a line.
class Recorder {
public:
    using Ad = AdKind;
    static std::optional<Ad> adNamed(const std::string& kind);
    static const char* adName(Ad ad);

    struct Clock {
        double time;
        long long frame;
    };
    void setClock(std::function<Clock()> clock) { clock_ = std::move(clock); }
    void setTrace(std::ostream* trace) { trace_ = trace; }

    void sceneLoaded(const std::string& scene);
    void ad(Ad ad);
    void adShown(Ad ad);
    void adAudience(const AdAudience& audience);
    void url(const std::string& url);
    void sound(const std::string& sound);
    // The game's own answers to the child (a pop, a boop, a cheer), counted apart from the sounds.
    void feedback(const std::string& sound);
    // The loop asked for; empty for none. Kept apart from the sounds' plays.
    void music(const std::string& music);
    void log(const std::string& line);
    void resolution(int width, int height, bool fullscreen);
    void quit();
    // A gesture the showing hand begins to show, as the trace writes it.
    void hint(nlohmann::json gesture);

    // Ads the game asked for, and ads the service showed.
    int ads(Ad ad) const { return ads_[static_cast<std::size_t>(ad)]; }
    int adsShown(Ad ad) const { return shown_[static_cast<std::size_t>(ad)]; }
    const std::optional<AdAudience>& audience() const { return audience_; }
    int sounds() const { return sounds_; }
    // Plays of one answer's sound, or of all of them for an empty name.
    int feedbackPlays(const std::string& sound) const;
    const std::string& music() const { return music_; }
    int musicStarts() const { return musicStarts_; }
    const std::vector<std::string>& urls() const { return urls_; }
    const std::vector<std::string>& logLines() const { return logs_; }
    std::optional<std::array<int, 2>> lastResolution() const { return resolution_; }
    bool quitRequested() const { return quit_; }
    // Every gesture the showing hand began to show, in order (what a player may follow).
    const std::vector<nlohmann::json>& hints() const { return hints_; }

private:
    void write(const char* event, nlohmann::json details);

    std::function<Clock()> clock_;
    std::ostream* trace_ = nullptr;
    std::array<int, 4> ads_{};
    std::array<int, 4> shown_{};
    std::optional<AdAudience> audience_;
    int sounds_ = 0;
    std::map<std::string, int> feedback_;
    std::string music_;
    int musicStarts_ = 0; // loops begun, each change to another one counted
    std::vector<std::string> urls_;
    std::vector<std::string> logs_;
    std::optional<std::array<int, 2>> resolution_;
    bool quit_ = false;
    std::vector<nlohmann::json> hints_;
};

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(Recorder& recorder) : recorder_(recorder) {}
    void quit() override { recorder_.quit(); }
    void openUrl(const std::string& url) override { recorder_.url(url); }
    void setResolution(int width, int height, bool fullscreen) override { recorder_.resolution(width, height, fullscreen); }
    void log(const std::string& line) override { recorder_.log(line); }

private:
    Recorder& recorder_;
};

// The ad network of a headless run: what the service told it, recorded.
class RecordingAdNetwork : public AdNetwork {
public:
    explicit RecordingAdNetwork(Recorder& recorder) : recorder_(recorder) {}
    void configure(const AdAudience& audience) override { recorder_.adAudience(audience); }
    void requested(AdKind kind) override { recorder_.ad(kind); }
    void show(AdKind kind) override { recorder_.adShown(kind); }

private:
    Recorder& recorder_;
};

// The game's ad service in front of the recording network; its log lines go to the
// recorder as the device's do.
class RecordingAdService : public ChildAdService {
public:
    explicit RecordingAdService(Recorder& recorder)
        : ChildAdService(network_, device_), network_(recorder), device_(recorder) {}

private:
    RecordingAdNetwork network_;
    RecordingDevice device_;
};

class RecordingAudio : public AudioOutput {
public:
    explicit RecordingAudio(Recorder& recorder) : recorder_(recorder) {}
    void play(const std::string& sound, float /*volume*/) override { recorder_.sound(sound); }
    void playFeedback(const std::string& sound, float /*volume*/) override { recorder_.feedback(sound); }
    void playMusic(const std::string& music) override { recorder_.music(music); }
    void stopSounds() override {}

private:
    Recorder& recorder_;
};

} // namespace burger
