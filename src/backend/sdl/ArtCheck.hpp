#pragma once

#include "platform/Vec.hpp"

#include <map>
#include <string>
#include <vector>

namespace burger {

class Assets;

// The screen the check draws each picture for (the window's own size), and the longest a
// picture may take to draw on it: far beyond the game's art (its slowest, the menu's
// background, about 0.1 s), short of a picture that would stall a loading screen.
constexpr int checkScreenWidth = 960;
constexpr int checkScreenHeight = 640;
constexpr double maxDrawSeconds = 2.0;

// What `burger --check` finds in the game's pictures and sounds: every picture of the
// art folder rasterised at the largest size the scenes draw it (`drawnSizes`, world units
// by sprite, on the check's screen; a small size for one no scene draws), within the time
// a picture may take, and every sound recipe made into sound, so that nothing that passes
// the check can fail when it is first drawn or heard. One error a file that fails, naming it.
std::vector<std::string> checkArtAndSounds(const Assets& assets, const std::map<std::string, Vec2>& drawnSizes);

} // namespace burger
