#include "steps/scene4/potlidclose.hpp"

namespace burger {

bool potlidclose::scene4changetoscene5 = false;
bool potlidclose::scene4changetoscene3 = false;

} // namespace burger
