#pragma once

#include <cstdint>

namespace burger {

// The order selection owned by the popcorn choice: process-wide, it outlives every scene
// so that later steps can show the choice.
class popcorn1drag {
public:
    static std::int32_t popcornactive;
};

} // namespace burger
