/*
 * Declares a draggable item that adds only scene object pointers to DraggableItem; they start null
 * and are listed by name in describe().
 */
#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The egg of the fridge step.
class eggpointer : public DraggableItem {
public:
    eggpointer();
    static void describe(ClassBuilder<eggpointer>& c);

    SceneObject *frigdhobject = nullptr, *eggpointer1 = nullptr, *flourpointer = nullptr, *eggShadow = nullptr,
                *flourlock = nullptr, *pointers = nullptr, *locks = nullptr, *egg2 = nullptr;
};

} // namespace burger
