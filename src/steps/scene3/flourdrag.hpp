#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The flour of the mixing step: into the bowl, then the spoon that spreads it.
class flourdrag : public DraggableItem {
public:
    flourdrag();
    static void describe(ClassBuilder<flourdrag>& c);

    SceneObject *flourpointer = nullptr, *flour2 = nullptr, *eggpointer = nullptr, *emptyspoon = nullptr,
                *spreadflour = nullptr, *emptyspoon2 = nullptr, *egglock = nullptr, *flourshadow = nullptr,
                *pointer = nullptr, *locks = nullptr;

    void onclick();
    void pointergetactive();
    void flourgetactive();

protected:
    void reach(SceneObject& other) override;
};

} // namespace burger
