/*
 * Defines the static cheese selection, zero until a code is written.
 */
#include "interaction/chees2drag.hpp"

namespace burger {

std::int32_t chees2drag::cheesactive = 0;

} // namespace burger
