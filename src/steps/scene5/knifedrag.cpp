#include "steps/scene5/knifedrag.hpp"

namespace burger {

bool knifedrag::scene5changetoscene6 = false;
bool knifedrag::scene5changetoscene4 = false;

} // namespace burger
