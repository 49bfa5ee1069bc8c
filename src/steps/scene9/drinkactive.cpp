#include "steps/scene9/drinkactive.hpp"

namespace burger {

bool drinkactive::scene9changetoscene8 = false;
std::int32_t drinkactive::friesselect = 0;

} // namespace burger
