/*
 * Times the card by the game clock: create hides the close button and schedules its return, while
 * update fills the bar over the same wait.
 */
#include "flow/adcard.hpp"

#include "platform/CardLayer.hpp"

#include <algorithm>

namespace burger {

void adcard::describe(ClassBuilder<adcard>& c) {
    BURGER_FIELD(c, closebutton);
    BURGER_FIELD(c, timer);
    BURGER_OPERATION(c, closebuttongetactive);
    BURGER_OPERATION(c, close);
    BURGER_OPERATION(c, back);
}

void adcard::create() {
    shownAt_ = time();
    closebutton->setActive(false);
    timer->setFillAmount(0);
    schedule(&adcard::closebuttongetactive, closableAfter);
}

void adcard::update() {
    // 1.5 s into the wait of 3 the bar stands at 0.5; min holds it at 1 afterwards.
    timer->setFillAmount(static_cast<float>(std::min(1.0, (time() - shownAt_) / closableAfter)));
}

void adcard::closebuttongetactive() { closebutton->setActive(true); }

void adcard::close() { cards().close(); }

void adcard::back() {
    if (closebutton->activeSelf()) close();
}

} // namespace burger
