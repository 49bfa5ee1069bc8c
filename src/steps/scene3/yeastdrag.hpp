#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The yeast of the mixing step: into the bowl, then a tap sprinkles it.
class yeastdrag : public DraggableItem {
public:
    yeastdrag();
    static void describe(ClassBuilder<yeastdrag>& c);

    SceneObject *yeastpointer = nullptr, *yeast2 = nullptr, *bottlelid2 = nullptr, *cheespointer = nullptr,
                *bottlelid = nullptr, *yeastbottlegrid = nullptr, *yeast3 = nullptr, *yeastspread = nullptr,
                *locks = nullptr, *cheeslock = nullptr, *yeastshadow = nullptr;

    void prepare() override;
    void onclick();
    void yeastspreadgetactive();
};

} // namespace burger
