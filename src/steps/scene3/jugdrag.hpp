#pragma once

namespace burger {

// The route flags owned by the mixing step: process-wide, they outlive every scene
// until the loading router clears them.
class jugdrag {
public:
    static bool scene3changetoscene4;
    static bool scene3changetoscene2;
};

} // namespace burger
