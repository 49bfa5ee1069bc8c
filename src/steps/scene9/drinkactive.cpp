/*
 * Switches the sides step between its three panels and leaves it for the menu or the previous
 * step. Each tab operation goes through showPanel, while back goes through the step-change base,
 * which is handed loadingsceneactive to raise the route flag.
 */
#include "steps/scene9/drinkactive.hpp"

#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene8/boxselect.hpp"

namespace burger {

bool drinkactive::scene9changetoscene8 = false;
std::int32_t drinkactive::friesselect = 0;

void drinkactive::describe(ClassBuilder<drinkactive>& c) {
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, backbuttonaudio);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, onclick3);
    BURGER_OPERATION(c, onclick5);
    BURGER_OPERATION(c, onclick6);
    BURGER_OPERATION(c, loadingsceneactive);
}

// Compares each grid with the one asked for, so showing one hides the other two in the same call.
void drinkactive::showPanel(const SceneObject* panel) {
    grid2->setActive(panel == grid2);
    grid3->setActive(panel == grid3);
    grid4->setActive(panel == grid4);
}

void drinkactive::onclick() { showPanel(grid2); }

void drinkactive::onclick2() { showPanel(grid4); }

void drinkactive::onclick3() { showPanel(grid3); }

// Home: a new game keeps the patty, the cheese and the popcorn chosen until new choices.
void drinkactive::onclick5() {
    // These statics outlive the scene; at 0 the photo's showChosen shows nothing for them.
    friesselect = 0;
    boxselect::boxactive = 0;
    cucumberdrag::vegetableactive = 0;
    loadScene("scene 1");
}

void drinkactive::onclick6() { pressStepButton(backbuttonaudio, &drinkactive::loadingsceneactive, false); }

void drinkactive::loadingsceneactive() { leaveFor(scene9changetoscene8); }

} // namespace burger
