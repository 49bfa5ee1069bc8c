#pragma once

#include <cstdint>

namespace burger {

// The route flags and order selections owned by the frying step (meat): process-wide, they
// outlive every scene; the loading router reads the flags, later steps the selections.
class meetdrag {
public:
    static bool scene6changetoscene5;
    static std::int32_t meetactive;
};

} // namespace burger
