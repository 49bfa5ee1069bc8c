#pragma once

#include "platform/ControllerRegistry.hpp"

#include <string>

namespace burger {

// The game buttons of a cross-promotion screen, "game1" to "gameN", each opening the
// store page of its link-table entry through the class's openGame.
template <class T>
void describeGameButtons(ClassBuilder<T>& c, int count) {
    for (int n = 1; n <= count; ++n) {
        c.operation("game" + std::to_string(n), [n](T& self) { self.openGame(n); });
    }
}

} // namespace burger
