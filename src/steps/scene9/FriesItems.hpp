#pragma once

#include "interaction/DropAndReturnItem.hpp"

#include <cstdint>

namespace burger {

// The four items of the fries of the sides step, one choice group: placing one shows its placed object
// and hides the other three.

class frieddrag : public DropAndReturnItem {
public:
    frieddrag();
    static void describe(ClassBuilder<frieddrag>& c);

    SceneObject *fried5 = nullptr, *fried6 = nullptr, *fried7 = nullptr, *fried2shadow = nullptr, *camerabutton = nullptr, *grid3 = nullptr, *fried = nullptr;
};

class fried2drag : public DropAndReturnItem {
public:
    fried2drag();
    static void describe(ClassBuilder<fried2drag>& c);

    SceneObject *fried5 = nullptr, *fried6 = nullptr, *fried7 = nullptr, *fried2shadow = nullptr, *camerabutton = nullptr, *grid3 = nullptr, *fried2 = nullptr;
};

class fried3drag : public DropAndReturnItem {
public:
    fried3drag();
    static void describe(ClassBuilder<fried3drag>& c);

    SceneObject *fried5 = nullptr, *fried6 = nullptr, *fried7 = nullptr, *fried2shadow = nullptr, *camerabutton = nullptr, *grid3 = nullptr, *fried3 = nullptr;
};

class fried4drag : public DropAndReturnItem {
public:
    fried4drag();
    static void describe(ClassBuilder<fried4drag>& c);

    SceneObject *fried5 = nullptr, *fried6 = nullptr, *fried7 = nullptr, *fried2shadow = nullptr, *camerabutton = nullptr, *grid3 = nullptr, *fried4 = nullptr;
};

} // namespace burger
