#pragma once

#include "platform/SceneObject.hpp"

#include <cstdint>
#include <initializer_list>

namespace burger {

// The finished order as the last step shows it: of the objects standing for choices 1, 2,
// ... of one selection, the chosen one is shown; 0 or a value out of range shows none.
inline void showChosen(std::int32_t choice, std::initializer_list<SceneObject*> byChoice) {
    if (choice >= 1 && choice <= static_cast<std::int32_t>(byChoice.size())) {
        byChoice.begin()[choice - 1]->setActive(true);
    }
}

} // namespace burger
