#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The egg of the mixing step: into the bowl, then a tap breaks it.
class eggdrag : public DraggableItem {
public:
    eggdrag();
    static void describe(ClassBuilder<eggdrag>& c);

    SceneObject *eggpointer = nullptr, *egg2 = nullptr, *yeastpointer = nullptr, *eggbroke = nullptr,
                *egg1 = nullptr, *egg3 = nullptr, *yeastlock = nullptr, *eggshadow = nullptr, *locks = nullptr;

    void prepare() override;
    void onclick();
    void egggetactive();
};

} // namespace burger
