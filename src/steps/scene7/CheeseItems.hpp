#pragma once

#include "interaction/DropAndReturnItem.hpp"

#include <cstdint>

namespace burger {

// The four items of the cheeses of the assembly step, one choice group: placing one shows its placed object
// and hides the other three.

class chees1drag : public DropAndReturnItem {
public:
    chees1drag();
    static void describe(ClassBuilder<chees1drag>& c);

    SceneObject *chees4 = nullptr, *chees3 = nullptr, *chees55 = nullptr, *chees66 = nullptr, *pointer2 = nullptr, *lock1 = nullptr, *grid3 = nullptr, *chees1 = nullptr;
};

class chees2drag : public DropAndReturnItem {
public:
    chees2drag();
    static void describe(ClassBuilder<chees2drag>& c);

    SceneObject *chees4 = nullptr, *chees55 = nullptr, *chees66 = nullptr, *chees3 = nullptr, *pointer2 = nullptr, *lock1 = nullptr, *grid3 = nullptr, *chees2 = nullptr;
    static std::int32_t cheesactive; // the cheese chosen: 1 this class's, 2 chees1drag's, 3 chees5drag's, 4 chees6drag's
};

class chees5drag : public DropAndReturnItem {
public:
    chees5drag();
    static void describe(ClassBuilder<chees5drag>& c);

    SceneObject *chees55 = nullptr, *chees5 = nullptr, *chees3 = nullptr, *chees4 = nullptr, *chees66 = nullptr, *lock1 = nullptr, *grid3 = nullptr, *pointer2 = nullptr;
    static std::int32_t vegetableactive; // kept by this class too, but every vegetable writes cucumberdrag's
};

class chees6drag : public DropAndReturnItem {
public:
    chees6drag();
    static void describe(ClassBuilder<chees6drag>& c);

    SceneObject *chees66 = nullptr, *chees55 = nullptr, *chees3 = nullptr, *chees4 = nullptr, *chees6 = nullptr, *lock1 = nullptr, *grid3 = nullptr, *pointer2 = nullptr;
    static std::int32_t vegetableactive; // kept by this class too, but every vegetable writes cucumberdrag's
};

} // namespace burger
