#include "steps/scene7/bundrag.hpp"

namespace burger {

bool bundrag::scene7changetoscene8 = false;
bool bundrag::scene7changetoscene6 = false;

} // namespace burger
