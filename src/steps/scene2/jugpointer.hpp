#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The jug of the fridge step: the first ingredient onto its place on the counter.
class jugpointer : public DraggableItem {
public:
    jugpointer();
    static void describe(ClassBuilder<jugpointer>& c);

    SceneObject *jugpointer1 = nullptr, *blackpaperpointer = nullptr, *blackpaperlock = nullptr,
                *JugShadow = nullptr, *jug2 = nullptr;

    void create() override;
};

} // namespace burger
