#pragma once

#include "platform/Vec.hpp"

#include <map>
#include <string>
#include <vector>

namespace burger {

class Assets;
class ControllerRegistry;

// What `burger --check` finds: every scene file read and made the way a scene change
// makes it, every controller's own checks included, with nothing run.
struct SceneCheckReport {
    std::vector<std::string> good;   // scene names
    std::vector<std::string> errors; // one for each refused scene: file, object, field
    // By sprite, the largest size (world units) a good scene draws it at.
    std::map<std::string, Vec2> drawnSizes;
};

// Why `burger --check` cannot check `folder` (not there, not a folder, holding no scene),
// or empty where it can.
std::string sceneFolderProblem(const std::string& folder);

// Checks each scene of `assets`' scene folders (the extra ones first, then the game's own
// `scenes/`); a name found in two folders is checked once, as the game would load it.
SceneCheckReport checkScenes(const Assets& assets, const ControllerRegistry& registry,
                             const std::vector<std::string>& folders);

} // namespace burger
