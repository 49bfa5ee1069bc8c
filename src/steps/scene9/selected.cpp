/*
 * Rebuilds the child's earlier choices when the sides step opens. start reads the static choice
 * fields of the earlier steps and passes them to showChosen with lists whose order gives the
 * numbers their meaning.
 */
#include "steps/scene9/selected.hpp"

#include "steps/scene6/meetdrag.hpp"
#include "steps/scene7/CheeseItems.hpp"
#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene8/boxselect.hpp"
#include "steps/scene9/ChoiceDisplay.hpp"

namespace burger {

void selected::describe(ClassBuilder<selected>& c) {
    BURGER_FIELD(c, cucumberactive);
    BURGER_FIELD(c, onionactive);
    BURGER_FIELD(c, saledactive);
    BURGER_FIELD(c, tomatoactive);
    BURGER_FIELD(c, chees2active);
    BURGER_FIELD(c, chees1active);
    BURGER_FIELD(c, chees5active);
    BURGER_FIELD(c, chees6active);
    BURGER_FIELD(c, meet);
    BURGER_FIELD(c, chicken);
    BURGER_FIELD(c, box1);
    BURGER_FIELD(c, box2);
    BURGER_FIELD(c, box3);
    BURGER_FIELD(c, box4);
    BURGER_FIELD(c, shadow2);
    BURGER_FIELD(c, shadow3);
    BURGER_FIELD(c, shadow4);
    BURGER_FIELD(c, shadow5);
}

void selected::start() {
    showChosen(cucumberdrag::vegetableactive, {cucumberactive, onionactive, saledactive, tomatoactive});
    // The cheese list starts with chees2active, so a choice of 1 means that object and 2 means
    // chees1active.
    showChosen(chees2drag::cheesactive, {chees2active, chees1active, chees5active, chees6active});
    showChosen(meetdrag::meetactive, {meet, chicken});
    // The shadows are numbered against the boxes: box 1 goes with shadow5.
    showChosen(boxselect::boxactive, {box1, box2, box3, box4});
    // The same choice drives both lists, so they must stay parallel: boxactive 2 gives box2 with
    // shadow4.
    showChosen(boxselect::boxactive, {shadow5, shadow4, shadow3, shadow2});
}

} // namespace burger
