#pragma once

#include <string>
#include <vector>

namespace burger {

class Assets;

// What `burger --check` finds in the game's pictures and sounds: every picture of the
// art folder rasterised at a small size and every sound recipe made into sound, so that
// nothing that passes the check can fail when it is first drawn or heard. One error a
// file that fails, naming it.
std::vector<std::string> checkArtAndSounds(const Assets& assets);

} // namespace burger
