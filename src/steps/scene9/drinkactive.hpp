#pragma once

#include <cstdint>

namespace burger {

// The route flags and order selections owned by the sides step: process-wide, they
// outlive every scene; the loading router reads the flags, later steps the selections.
class drinkactive {
public:
    static bool scene9changetoscene8;
    static std::int32_t friesselect;
};

} // namespace burger
