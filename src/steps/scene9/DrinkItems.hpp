#pragma once

#include "interaction/DropAndReturnItem.hpp"

#include <cstdint>

namespace burger {

// The four items of the drinks of the sides step, one choice group: placing one shows its placed object
// and hides the other three.

class drag : public DropAndReturnItem {
public:
    drag();
    static void describe(ClassBuilder<drag>& c);

    SceneObject *cane = nullptr, *grid2 = nullptr, *cane2 = nullptr, *juice3 = nullptr, *juice4 = nullptr, *drinkshadow = nullptr, *camerabutton = nullptr;
};

class colddrinkdrag : public DropAndReturnItem {
public:
    colddrinkdrag();
    static void describe(ClassBuilder<colddrinkdrag>& c);

    SceneObject *cane2 = nullptr, *drinkshadow = nullptr, *juice3 = nullptr, *juice4 = nullptr, *camerabutton = nullptr, *grid2 = nullptr, *colddrink = nullptr;
};

class juicedrag : public DropAndReturnItem {
public:
    juicedrag();
    static void describe(ClassBuilder<juicedrag>& c);

    SceneObject *cane2 = nullptr, *juice3 = nullptr, *juice4 = nullptr, *drinkshadow = nullptr, *camerabutton = nullptr, *grid2 = nullptr, *juice = nullptr;
};

class juice2drag : public DropAndReturnItem {
public:
    juice2drag();
    static void describe(ClassBuilder<juice2drag>& c);

    SceneObject *cane2 = nullptr, *juice3 = nullptr, *juice4 = nullptr, *drinkshadow = nullptr, *camerabutton = nullptr, *grid2 = nullptr, *juice2 = nullptr;
};

} // namespace burger
