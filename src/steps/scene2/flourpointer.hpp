#pragma once

namespace burger {

// The route flags owned by the fridge step: process-wide, they outlive every scene
// until the loading router clears them.
class flourpointer {
public:
    static bool scene2changetoscene3;
};

} // namespace burger
