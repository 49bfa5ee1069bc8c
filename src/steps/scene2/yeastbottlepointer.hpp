#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The yeast bottle of the fridge step. Only an object named exactly "yeastbottle" is
// ever placed.
class yeastbottlepointer : public DraggableItem {
public:
    yeastbottlepointer();
    static void describe(ClassBuilder<yeastbottlepointer>& c);

    SceneObject *yeastbottlepointer1 = nullptr, *cheespointer = nullptr, *yeastbottleShadow = nullptr,
                *cheeslock = nullptr, *frigdhobject = nullptr, *pointers = nullptr, *locks = nullptr,
                *yeastpaper2 = nullptr;

protected:
    void placeWhileHeld() override;
};

} // namespace burger
