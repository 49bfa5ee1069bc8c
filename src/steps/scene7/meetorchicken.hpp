#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The assembly step's opening: the plate with the patty the frying step made, the meat
// or the chicken, or none if no choice was made.
class meetorchicken : public Controller {
public:
    static void describe(ClassBuilder<meetorchicken>& c);

    SceneObject *meetplate = nullptr, *chickenplate = nullptr;

    void start() override;
};

} // namespace burger
