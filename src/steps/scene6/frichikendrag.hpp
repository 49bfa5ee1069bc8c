#pragma once

namespace burger {

// The route flags owned by the frying step (chicken): process-wide, they outlive every scene
// until the loading router clears them.
class frichikendrag {
public:
    static bool scene6changetoscene7;
};

} // namespace burger
