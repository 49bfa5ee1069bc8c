#include "steps/scene2/flourpointer.hpp"

namespace burger {

bool flourpointer::scene2changetoscene3 = false;

} // namespace burger
