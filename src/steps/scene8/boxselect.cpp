#include "steps/scene8/boxselect.hpp"

namespace burger {

bool boxselect::scene8changetoscene9 = false;
bool boxselect::scene8changetoscene7 = false;
std::int32_t boxselect::boxactive = 0;

} // namespace burger
