/*
 * Keeps the outcome of the game's calls in memory for later questions and passes them on as events
 * to write, which stamps them with time and frame. The counts and lists are kept with or without a
 * trace, so what the getters answer does not depend on one. A scene load is the exception: it goes
 * to the trace alone.
 */
#include "backend/headless/Recorder.hpp"

#include "backend/Trace.hpp"

namespace burger {

namespace {
// The position is the enum's value, so the order must follow AdKind; the counting arrays are
// indexed the same way and have the same four places.
constexpr std::array<const char*, 4> adNames{"interstitial", "video", "rewarded1", "rewarded2"};
}

std::optional<Recorder::Ad> Recorder::adNamed(const std::string& kind) {
    for (std::size_t i = 0; i < adNames.size(); ++i) {
        if (kind == adNames[i]) {
            return static_cast<Ad>(i);
        }
    }
    return std::nullopt;
}

const char* Recorder::adName(Ad ad) { return adNames[static_cast<std::size_t>(ad)]; }

// The clock is asked only when there is a trace, at the moment of the event. Without a clock,
// events carry time 0 and frame 0.
void Recorder::write(const char* event, nlohmann::json details) {
    if (!trace_) {
        return;
    }
    const Clock now = clock_ ? clock_() : Clock{0, 0};
    writeTraceLine(*trace_, event, std::move(details), now.time, now.frame);
}

void Recorder::sceneLoaded(const std::string& scene) { write("scene", {{"scene", scene}}); }

void Recorder::ad(Ad ad) {
    ++ads_[static_cast<std::size_t>(ad)];
    write("ad", {{"kind", adName(ad)}});
}

void Recorder::adShown(Ad ad) {
    ++shown_[static_cast<std::size_t>(ad)];
    write("adShown", {{"kind", adName(ad)}});
}

// A later audience replaces the earlier one in memory; the trace shows each.
void Recorder::adAudience(const AdAudience& a) {
    audience_ = a;
    write("adAudience", {{"childDirected", a.childDirected},
                          {"underAgeOfConsent", a.underAgeOfConsent},
                          {"personalised", a.personalised},
                          {"maxContentRating", a.maxContentRating}});
}

void Recorder::url(const std::string& url) {
    urls_.push_back(url);
    write("url", {{"url", url}});
}

void Recorder::sound(const std::string& sound) {
    ++sounds_;
    write("sound", {{"sound", sound}});
}

void Recorder::feedback(const std::string& sound) {
    ++feedback_[sound];
    write("feedback", {{"sound", sound}});
}

// Looks the name up with find, as a const method cannot insert, and a sound never played counts 0.
// With one sound played twice and another once, the empty name gives 3.
int Recorder::feedbackPlays(const std::string& sound) const {
    if (sound.empty()) {
        int all = 0;
        for (const auto& [name, plays] : feedback_) all += plays;
        return all;
    }
    const auto it = feedback_.find(sound);
    return it == feedback_.end() ? 0 : it->second;
}

// Only a change counts: the requests "a", "a", "", "a" make two starts, as the repeat returns
// early and the empty name ends the loop without starting one.
void Recorder::music(const std::string& music) {
    if (music == music_) {
        return; // plays on
    }
    music_ = music;
    if (!music.empty()) {
        ++musicStarts_;
    }
    write("music", {{"music", music.empty() ? nlohmann::json() : nlohmann::json(music)}});
}

void Recorder::log(const std::string& line) {
    logs_.push_back(line);
    write("log", {{"line", line}});
}

void Recorder::resolution(int width, int height, bool fullscreen) {
    resolution_ = {width, height};
    write("resolution", {{"width", width}, {"height", height}, {"fullscreen", fullscreen}});
}

void Recorder::quit() {
    quit_ = true;
    write("quit", nlohmann::json::object());
}

void Recorder::hint(nlohmann::json gesture) {
    // Written before the move below, which would leave nothing dependable to trace.
    write("hint", gesture);
    hints_.push_back(std::move(gesture));
}

} // namespace burger
