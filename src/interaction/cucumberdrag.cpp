/*
 * Defines the static vegetable selection, zero until a code is written.
 */
#include "interaction/cucumberdrag.hpp"

namespace burger {

std::int32_t cucumberdrag::vegetableactive = 0;

} // namespace burger
