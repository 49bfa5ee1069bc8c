/*
 * Holds the scene while the card is up and draws the home button's hold progress on its ring;
 * resuming and going home both close the card.
 */
#include "flow/pausecard.hpp"

#include "flow/SegmentRing.hpp"
#include "platform/CardLayer.hpp"
#include "platform/Components.hpp"
#include "platform/GameError.hpp"

namespace burger {

void pausecard::describe(ClassBuilder<pausecard>& c) {
    BURGER_FIELD(c, homebutton);
    BURGER_FIELD(c, homering);
    BURGER_OPERATION(c, resume);
    BURGER_OPERATION(c, gohome);
    BURGER_OPERATION(c, back);
}

void pausecard::prepare() {
    // Tested left to right, so nothing null is followed; update then uses the button unchecked.
    if (!homebutton || !homebutton->button() || !homebutton->button()->holds()) {
        throw GameError("field 'homebutton': needs a button held to run (\"hold\" in its button)");
    }
    SegmentRing::check(homering, "homering");
}

void pausecard::create() {
    cards().holdScene();
    SegmentRing::show(*homering, 0);
}

// With 8 segments, a progress of 0.3 shows 3 of them: 2.4 rounded up.
void pausecard::update() { SegmentRing::show(*homering, homebutton->button()->holdProgress()); }

void pausecard::resume() { cards().close(); }

void pausecard::gohome() {
    cards().close();
    loadScene(home);
}

void pausecard::back() { resume(); }

} // namespace burger
