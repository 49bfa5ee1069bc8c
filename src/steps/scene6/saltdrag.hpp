#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The salt shaker of the frying step, on both paths: it comes in with an animation and
// rests where that ends; shaken over the pan, it salts the food, and 3 s later shows the
// meat path's second power button `botton1`, whose frying makes the fried meat.
class saltdrag : public DraggableItem {
public:
    saltdrag();
    static void describe(ClassBuilder<saltdrag>& c);

    SceneObject *salt1 = nullptr, *salt2 = nullptr, *saltpointer = nullptr, *bottonpointer = nullptr,
                *powerbotton2 = nullptr, *progressbar3 = nullptr, *botton1 = nullptr, *meet4 = nullptr,
                *meetpointer = nullptr, *lock3 = nullptr, *salt3 = nullptr, *oilspread = nullptr;

    void onclick();
    void salt2deactive();
    void meet4getactive();
    void progressbardeactive();

protected:
    void reach(SceneObject& other) override;
};

} // namespace burger
