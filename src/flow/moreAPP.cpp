#include "flow/moreAPP.hpp"

#include "flow/GameButtons.hpp"
#include "flow/StoreLinks.hpp"
#include "platform/Device.hpp"
#include "platform/AdService.hpp"

namespace burger {

void moreAPP::describe(ClassBuilder<moreAPP>& c) {
    c.field("moregame", &moreAPP::moregame);
    c.field("bg", &moreAPP::bg);
    describeGameButtons(c, games);
    c.operation("skipbutton", &moreAPP::skipbutton);
    c.operation("next", &moreAPP::next);
}

void moreAPP::start() { device().setResolution(1024, 768, true); }

void moreAPP::openGame(int button) { device().openUrl(StoreLinks::game().panelButton(button)); }

void moreAPP::skipbutton() {
    moregame->setActive(false);
    bg->setActive(true);
    ads().ShowVideo();
}

void moreAPP::next() { loadScene("more game scene"); }

} // namespace burger
