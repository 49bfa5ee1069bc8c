#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The cheese of the mixing step: into the bowl, then a tap grates it.
class cheesdrag : public DraggableItem {
public:
    cheesdrag();
    static void describe(ClassBuilder<cheesdrag>& c);

    SceneObject *cheespointer = nullptr, *chees2 = nullptr, *jugpointer = nullptr, *chees3 = nullptr,
                *chees = nullptr, *juglock = nullptr, *cheesshadow = nullptr, *locks = nullptr;

    void prepare() override;
    void onclick();
};

} // namespace burger
