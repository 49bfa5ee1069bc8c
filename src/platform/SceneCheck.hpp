#pragma once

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
};

// Checks each scene of `assets`' scene folders (the extra ones first, then the game's own
// `scenes/`); a name found in two folders is checked once, as the game would load it.
SceneCheckReport checkScenes(const Assets& assets, const ControllerRegistry& registry,
                             const std::vector<std::string>& folders);

} // namespace burger
