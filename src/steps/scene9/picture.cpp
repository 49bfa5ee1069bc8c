#include "steps/scene9/picture.hpp"

#include "platform/AdService.hpp"
#include "steps/scene6/meetdrag.hpp"
#include "steps/scene7/CheeseItems.hpp"
#include "steps/scene7/VegetableItems.hpp"
#include "steps/scene8/boxselect.hpp"
#include "steps/scene9/ChoiceDisplay.hpp"
#include "steps/scene9/drinkactive.hpp"

namespace burger {

void picture::describe(ClassBuilder<picture>& c) {
    BURGER_FIELD(c, frame);
    BURGER_FIELD(c, cucumberactive);
    BURGER_FIELD(c, onionactive);
    BURGER_FIELD(c, saledactive);
    BURGER_FIELD(c, tomatoactive);
    BURGER_FIELD(c, chees2active);
    BURGER_FIELD(c, chees1active);
    BURGER_FIELD(c, meet);
    BURGER_FIELD(c, chicken);
    BURGER_FIELD(c, box1);
    BURGER_FIELD(c, box2);
    BURGER_FIELD(c, box3);
    BURGER_FIELD(c, box4);
    BURGER_FIELD(c, blacklayer);
    BURGER_FIELD(c, drink);
    BURGER_FIELD(c, fries);
    BURGER_FIELD(c, popcorn);
    BURGER_FIELD(c, grid);
    BURGER_FIELD(c, grid2);
    BURGER_FIELD(c, grid3);
    BURGER_FIELD(c, grid4);
    BURGER_FIELD(c, flash);
    BURGER_FIELD(c, camera);
    BURGER_FIELD(c, botton);
    BURGER_FIELD(c, camerabuttonaudio);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, cameradeactive);
}

void picture::onclick2() {
    camerabuttonaudio->play();
    schedule(&picture::cameradeactive, 0.5);
    frame->setActive(true);
    for (SceneObject* panel : {grid, grid2, grid3, grid4}) {
        panel->setActive(false);
    }
    blacklayer->setActive(true);
    flash->setActive(true);
    ads().ShowInterstitial();
    // The photo leads home: the menu's art is made ready while the child looks at it.
    prepareScene("scene 1");
    showChosen(cucumberdrag::vegetableactive, {cucumberactive, onionactive, saledactive, tomatoactive});
    // Only the first two cheeses have objects of the photo's own; the scene shows the same
    // display objects as the opening, so the others are there already.
    showChosen(chees2drag::cheesactive, {chees2active, chees1active});
    showChosen(meetdrag::meetactive, {meet, chicken});
    showChosen(boxselect::boxactive, {box1, box2, box3, box4});
    showChosen(drinkactive::friesselect, {drink, popcorn, fries});
}

void picture::cameradeactive() {
    camera->setActive(false);
    botton->setActive(false);
}

} // namespace burger
