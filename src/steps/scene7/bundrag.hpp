#pragma once

namespace burger {

// The route flags owned by the assembly step: process-wide, they outlive every scene
// until the loading router clears them.
class bundrag {
public:
    static bool scene7changetoscene8;
    static bool scene7changetoscene6;
};

} // namespace burger
