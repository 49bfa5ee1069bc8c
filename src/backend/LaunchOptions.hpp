#pragma once

#include "platform/Device.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

// What every way of running the game is told at launch.
struct LaunchOptions {
    std::string assets;
    std::vector<std::string> sceneFolders; // searched before the game's own scenes
    std::string scene;                     // the scene to open
    std::optional<Platform> platform;      // what the game is told it runs on
    int width = 960;
    int height = 640;

    // Where the game keeps its settings: the window's default is the user folder (SDL's
    // pref path); headless keeps none unless it is given one.
    std::optional<std::string> userFolder;
    // The grown-ups' gate before every web address: the build settings' unless turned off.
    bool parentalGate = true;
    // Videos and rewarded videos are shown, not only asked for: the build settings' unless turned on.
    bool adVideos = false;
    // Each ad the service shows also shows a placeholder card over the game.
    bool demoAds = false;
};

} // namespace burger
