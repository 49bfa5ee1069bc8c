#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The frying step's opening and its meat path up to the salt: the oil bottle's tap, the
// raw meat into the pan, the first frying with the power button `btn`. The raw meat
// carries one, disabled until the oil is poured; others sit on the progress bars, each
// filling its `Bar` from a second after the bar is shown.
class meet1fry : public DraggableItem {
public:
    meet1fry();
    static void describe(ClassBuilder<meet1fry>& c);

    SceneObject *oilbottlelid = nullptr, *oilbottle2 = nullptr, *oil1 = nullptr, *oilspread = nullptr,
                *meet1 = nullptr, *meet2 = nullptr, *pointer = nullptr, *pointer2 = nullptr, *powerbotton = nullptr,
                *progressbar1 = nullptr, *progressbar2 = nullptr, *lock1 = nullptr, *salt1 = nullptr, *grid = nullptr,
                *chiken1 = nullptr, *saltpointer = nullptr, *lock2 = nullptr, *lock3 = nullptr, *chicken = nullptr,
                *btn = nullptr;
    Image* Bar = nullptr;

    void prepare() override;
    void update() override;
    void Loadingbar();
    void onclick();
    void onclick2();
    void oildrop();
    void oil1getactive();
    void powerbottondeactive();
    void saltpointergetactive();

private:
    Controller* rawMeat_ = nullptr;
    Controller* rawChicken_ = nullptr;
};

} // namespace burger
