#pragma once

#include "interaction/DropAndReturnItem.hpp"

#include <cstdint>

namespace burger {

// The four items of the vegetables of the assembly step, one choice group: placing one shows its placed object
// and hides the other three.

class cucumberdrag : public DropAndReturnItem {
public:
    cucumberdrag();
    static void describe(ClassBuilder<cucumberdrag>& c);

    SceneObject *saled2 = nullptr, *cucumber2 = nullptr, *onion2 = nullptr, *tomato2 = nullptr, *pointer2 = nullptr, *grid2 = nullptr, *cucumber = nullptr;
    static std::int32_t vegetableactive; // the vegetable chosen: 1 cucumber, 2 onion, 3 salad, 4 tomato
};

class oniondrag : public DropAndReturnItem {
public:
    oniondrag();
    static void describe(ClassBuilder<oniondrag>& c);

    SceneObject *saled2 = nullptr, *cucumber2 = nullptr, *onion2 = nullptr, *tomato2 = nullptr, *pointer2 = nullptr, *grid2 = nullptr, *onion = nullptr;
    static std::int32_t vegetableactive; // kept by this class too, but every vegetable writes cucumberdrag's
};

class saleddrag : public DropAndReturnItem {
public:
    saleddrag();
    static void describe(ClassBuilder<saleddrag>& c);

    SceneObject *saled2 = nullptr, *cucumber2 = nullptr, *onion2 = nullptr, *tomato2 = nullptr, *pointer2 = nullptr, *grid2 = nullptr, *saled = nullptr;
};

class tomatodrag : public DropAndReturnItem {
public:
    tomatodrag();
    static void describe(ClassBuilder<tomatodrag>& c);

    SceneObject *saled2 = nullptr, *cucumber2 = nullptr, *onion2 = nullptr, *tomato2 = nullptr, *pointer2 = nullptr, *tomato = nullptr, *grid2 = nullptr;
};

} // namespace burger
