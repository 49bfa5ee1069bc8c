#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The plate of the assembly step: it comes in with an animation on `plate3`, after which
// its hint shows once; dragged onto the bottom bun it leaves the patty there and opens
// the panel of cheeses and vegetables, whose two tab buttons it runs.
class platedrag : public DraggableItem {
public:
    platedrag();
    static void describe(ClassBuilder<platedrag>& c);

    SceneObject *meet2 = nullptr, *chicken2 = nullptr, *plate3 = nullptr, *pointer = nullptr, *grid = nullptr,
                *grid2 = nullptr, *grid3 = nullptr, *pointer2 = nullptr;

    void prepare() override;
    void update() override;
    void onclick();
    void onclick2();

protected:
    void reach(SceneObject& other) override;

private:
    bool PointerDone = true; // the hint has not shown yet in this visit
};

} // namespace burger
