/*
 * Ties the names used in scene data to the C++ classes of the sides step, so that a scene can ask
 * for a controller by text. The template argument picks the class and the string is its key.
 */
#include "steps/scene9/DrinkItems.hpp"
#include "steps/scene9/FriesItems.hpp"
#include "steps/scene9/PopcornItems.hpp"
#include "platform/ControllerRegistry.hpp"
#include "steps/scene9/drinkactive.hpp"
#include "steps/scene9/picture.hpp"
#include "steps/scene9/selected.hpp"

namespace burger::steps::scene9 {

// The controller classes of the sides step, by the names its scene attaches them under.
void registerControllers(ControllerRegistry& registry) {
    // Renaming a class does not change its string, and the string is what the scene refers to; a
    // new controller needs its own line here.
    registry.add<drinkactive>("drinkactive");
    registry.add<selected>("selected");
    registry.add<picture>("picture");
    registry.add<drag>("drag");
    registry.add<colddrinkdrag>("colddrinkdrag");
    registry.add<juicedrag>("juicedrag");
    registry.add<juice2drag>("juice2drag");
    registry.add<frieddrag>("frieddrag");
    registry.add<fried2drag>("fried2drag");
    registry.add<fried3drag>("fried3drag");
    registry.add<fried4drag>("fried4drag");
    registry.add<popcorn1drag>("popcorn1drag");
    registry.add<popcorn2drag>("popcorn2drag");
    registry.add<popcorn3drag>("popcorn3drag");
    registry.add<popcorn4drag>("popcorn4drag");
}

} // namespace burger::steps::scene9
