#pragma once

#include "platform/AdService.hpp"
#include "platform/AudioOutput.hpp"
#include "platform/Device.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace burger {

// Everything the game asked of the outside world during a headless run, counted for
// scripts and, with a trace, written as one JSON object a line.
class Recorder {
public:
    enum class Ad { Interstitial, Video, Rewarded1, Rewarded2 };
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
    void url(const std::string& url);
    void sound(const std::string& sound);
    // The loop asked for; empty for none. Kept apart from the sounds' plays.
    void music(const std::string& music);
    void log(const std::string& line);
    void resolution(int width, int height, bool fullscreen);
    void quit();

    int ads(Ad ad) const { return ads_[static_cast<std::size_t>(ad)]; }
    int sounds() const { return sounds_; }
    const std::string& music() const { return music_; }
    int musicStarts() const { return musicStarts_; }
    const std::vector<std::string>& urls() const { return urls_; }
    const std::vector<std::string>& logLines() const { return logs_; }
    std::optional<std::array<int, 2>> lastResolution() const { return resolution_; }
    bool quitRequested() const { return quit_; }

private:
    void write(const char* event, nlohmann::json details);

    std::function<Clock()> clock_;
    std::ostream* trace_ = nullptr;
    std::array<int, 4> ads_{};
    int sounds_ = 0;
    std::string music_;
    int musicStarts_ = 0; // loops begun, each change to another one counted
    std::vector<std::string> urls_;
    std::vector<std::string> logs_;
    std::optional<std::array<int, 2>> resolution_;
    bool quit_ = false;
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

class RecordingAdService : public AdService {
public:
    explicit RecordingAdService(Recorder& recorder) : recorder_(recorder) {}
    void ShowInterstitial() override { recorder_.ad(Recorder::Ad::Interstitial); }
    void ShowVideo() override { recorder_.ad(Recorder::Ad::Video); }
    void ShowRewardedVideo1() override { recorder_.ad(Recorder::Ad::Rewarded1); }
    void ShowRewardedVideo2() override { recorder_.ad(Recorder::Ad::Rewarded2); }

private:
    Recorder& recorder_;
};

class RecordingAudio : public AudioOutput {
public:
    explicit RecordingAudio(Recorder& recorder) : recorder_(recorder) {}
    void play(const std::string& sound, float /*volume*/) override { recorder_.sound(sound); }
    void playMusic(const std::string& music) override { recorder_.music(music); }
    void stopSounds() override {}

private:
    Recorder& recorder_;
};

} // namespace burger
