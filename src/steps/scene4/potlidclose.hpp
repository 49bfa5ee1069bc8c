#pragma once

namespace burger {

// The route flags owned by the baking step: process-wide, they outlive every scene
// until the loading router clears them.
class potlidclose {
public:
    static bool scene4changetoscene5;
    static bool scene4changetoscene3;
};

} // namespace burger
