#pragma once

#include <functional>
#include <optional>
#include <string>

namespace burger {

// What the game keeps of a grown-up's choices between runs, in the game's user folder:
// settings.json, {"version": 1, "sound": false}. A file that is broken, or of a version
// this game does not know, is ignored and said so once; a change is written to a fresh
// file beside it and renamed over it, so a crash mid-write leaves the old file whole.
class UserSettings {
public:
    using Log = std::function<void(const std::string& line)>;
    // With no folder nothing is kept: every run starts from the defaults.
    UserSettings(std::string folder, Log log);

    bool sound() const { return sound_; }
    // Kept at once.
    void setSound(bool on);

    static constexpr int version = 1;
    static constexpr const char* fileName = "settings.json";
    // The sound setting a settings file's text holds, or none where `ignored` is told why not.
    static std::optional<bool> soundIn(const std::string& text, const Log& ignored);

private:
    void removeStale() const;
    void load();
    void save();

    std::string folder_;
    Log log_;
    bool sound_ = true;
};

} // namespace burger
