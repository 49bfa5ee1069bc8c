#pragma once

#include <cstdint>

namespace burger {

// The order selection owned by the vegetable choice: process-wide, it outlives every scene
// so that later steps can show the choice.
class cucumberdrag {
public:
    static std::int32_t vegetableactive;
};

} // namespace burger
