/*
 * Handles the menu's cross-promotion panel: a game button's number is looked up in StoreLinks and
 * its address opened, skip swaps the panel for the background and asks for a video, and next loads
 * the following scene.
 */
#include "flow/moreAPP.hpp"

#include "flow/GameButtons.hpp"
#include "flow/StoreLinks.hpp"
#include "platform/Device.hpp"
#include "platform/AdService.hpp"

namespace burger {

void moreAPP::describe(ClassBuilder<moreAPP>& c) {
    BURGER_FIELD(c, moregame);
    BURGER_FIELD(c, bg);
    describeGameButtons(c, games);
    BURGER_OPERATION(c, skipbutton);
    BURGER_OPERATION(c, next);
}

void moreAPP::start() { device().setResolution(1024, 768, true); }

void moreAPP::openGame(int button) { openAddress(StoreLinks::game().panelButton(button)); }

void moreAPP::skipbutton() {
    moregame->setActive(false);
    bg->setActive(true);
    ads().ShowVideo();
}

void moreAPP::next() { loadScene("more game scene"); }

} // namespace burger
