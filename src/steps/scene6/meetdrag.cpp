#include "steps/scene6/meetdrag.hpp"

namespace burger {

bool meetdrag::scene6changetoscene5 = false;
std::int32_t meetdrag::meetactive = 0;

} // namespace burger
