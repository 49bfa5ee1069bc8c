#pragma once

#include "interaction/DropAndReturnItem.hpp"

#include <cstdint>

namespace burger {

// The four items of the popcorns of the sides step, one choice group: placing one shows its placed object
// and hides the other three.

class popcorn1drag : public DropAndReturnItem {
public:
    popcorn1drag();
    static void describe(ClassBuilder<popcorn1drag>& c);

    SceneObject *popcorn5 = nullptr, *popcorn6 = nullptr, *popcorn7 = nullptr, *popcorn2shadow = nullptr, *camerabutton = nullptr, *grid4 = nullptr, *popcorn1 = nullptr;
    static std::int32_t popcornactive; // 1 once this popcorn has been placed
};

class popcorn2drag : public DropAndReturnItem {
public:
    popcorn2drag();
    static void describe(ClassBuilder<popcorn2drag>& c);

    SceneObject *popcorn5 = nullptr, *popcorn6 = nullptr, *popcorn7 = nullptr, *popcorn2shadow = nullptr, *camerabutton = nullptr, *grid4 = nullptr, *popcorn2 = nullptr;
};

class popcorn3drag : public DropAndReturnItem {
public:
    popcorn3drag();
    static void describe(ClassBuilder<popcorn3drag>& c);

    SceneObject *popcorn5 = nullptr, *popcorn6 = nullptr, *popcorn7 = nullptr, *popcorn2shadow = nullptr, *camerabutton = nullptr, *grid4 = nullptr, *popcorn3 = nullptr;
};

class popcorn4drag : public DropAndReturnItem {
public:
    popcorn4drag();
    static void describe(ClassBuilder<popcorn4drag>& c);

    SceneObject *popcorn5 = nullptr, *popcorn6 = nullptr, *popcorn7 = nullptr, *popcorn2shadow = nullptr, *camerabutton = nullptr, *grid4 = nullptr, *popcorn4 = nullptr;
};

} // namespace burger
