#include "steps/scene6/frichikendrag.hpp"

namespace burger {

bool frichikendrag::scene6changetoscene7 = false;

} // namespace burger
