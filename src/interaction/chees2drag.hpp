#pragma once

#include <cstdint>

namespace burger {

// The order selection owned by the cheese choice: process-wide, it outlives every scene
// so that later steps can show the choice.
class chees2drag {
public:
    static std::int32_t cheesactive;
};

} // namespace burger
