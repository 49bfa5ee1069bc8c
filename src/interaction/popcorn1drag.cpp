/*
 * Defines the static popcorn selection, zero until a code is written.
 */
#include "interaction/popcorn1drag.hpp"

namespace burger {

std::int32_t popcorn1drag::popcornactive = 0;

} // namespace burger
