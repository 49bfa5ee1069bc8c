/*
 * Shows the plate that matches the patty recorded in meetdrag::meetactive, 2 for chicken and 1 for
 * meat; another value activates neither.
 */
#include "steps/scene7/meetorchicken.hpp"

#include "steps/scene6/meetdrag.hpp"

namespace burger {

void meetorchicken::describe(ClassBuilder<meetorchicken>& c) {
    BURGER_FIELD(c, meetplate);
    BURGER_FIELD(c, chickenplate);
}

void meetorchicken::start() {
    if (meetdrag::meetactive == 2) {
        chickenplate->setActive(true);
    } else if (meetdrag::meetactive == 1) {
        meetplate->setActive(true);
    }
}

} // namespace burger
