#include "steps/scene3/jugdrag.hpp"

namespace burger {

bool jugdrag::scene3changetoscene4 = false;
bool jugdrag::scene3changetoscene2 = false;

} // namespace burger
