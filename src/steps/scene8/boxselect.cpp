#include "steps/scene8/boxselect.hpp"

#include <array>

namespace burger {

bool boxselect::scene8changetoscene9 = false;
bool boxselect::scene8changetoscene7 = false;
std::int32_t boxselect::boxactive = 0;

namespace {
// The box buttons: the operation each runs and the box number it records.
struct BoxButton {
    const char* operation;
    std::int32_t box;
};
constexpr std::array<BoxButton, 4> boxButtons{{{"onclick", 1}, {"onclick2", 2}, {"onclick3", 3}, {"onclick4", 4}}};
} // namespace

void boxselect::describe(ClassBuilder<boxselect>& c) {
    BURGER_FIELD(c, box6shadow);
    BURGER_FIELD(c, box7shadow);
    BURGER_FIELD(c, box8shadow);
    BURGER_FIELD(c, box5shadow);
    BURGER_FIELD(c, nextbotton);
    BURGER_FIELD(c, nextbuttonaudio);
    BURGER_FIELD(c, backbuttonaudio);
    for (const BoxButton& b : boxButtons) {
        c.operation(b.operation, [box = b.box](boxselect& self) { self.choose(box); });
    }
    BURGER_OPERATION(c, onclick5);
    BURGER_OPERATION(c, onclick6);
    BURGER_OPERATION(c, loadingscenegetactive);
    BURGER_OPERATION(c, loadingsceneactive);
}

// The box's shadow shown and the other three hidden, the next button, the choice; the
// first box is free, the others ask for a rewarded video at every tap.
void boxselect::choose(std::int32_t box) {
    box5shadow->setActive(box == 1);
    box6shadow->setActive(box == 2);
    box7shadow->setActive(box == 3);
    box8shadow->setActive(box == 4);
    nextbotton->setActive(true);
    boxactive = box;
    if (box != 1) {
        ads().ShowRewardedVideo2();
    }
}

void boxselect::onclick5() { pressStepButton(nextbuttonaudio, &boxselect::loadingscenegetactive, true); }

void boxselect::onclick6() { pressStepButton(backbuttonaudio, &boxselect::loadingsceneactive, false); }

void boxselect::loadingscenegetactive() { leaveFor(scene8changetoscene9); }

void boxselect::loadingsceneactive() { leaveFor(scene8changetoscene7); }

} // namespace burger
