#pragma once

#include <string>

namespace burger {

// The game's build settings (assets/data/settings.json, built into the game).
struct GameSettings {
    bool parentalGate = true; // a grown-up's check before every web address
    bool adVideos = false;    // video and rewarded-video ads are shown, not only asked for

    // The settings built into the game, read once.
    static const GameSettings& game();
    // Reads and checks the data; errors name `where` and the field.
    static GameSettings parse(const std::string& json, const std::string& where);
};

} // namespace burger
