#pragma once

#include <cstdint>

namespace burger {

// The route flags and order selections owned by the box step: process-wide, they
// outlive every scene; the loading router reads the flags, later steps the selections.
class boxselect {
public:
    static bool scene8changetoscene9;
    static bool scene8changetoscene7;
    static std::int32_t boxactive;
};

} // namespace burger
