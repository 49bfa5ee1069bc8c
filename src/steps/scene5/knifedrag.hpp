#pragma once

namespace burger {

// The route flags owned by the slicing step: process-wide, they outlive every scene
// until the loading router clears them.
class knifedrag {
public:
    static bool scene5changetoscene6;
    static bool scene5changetoscene4;
};

} // namespace burger
