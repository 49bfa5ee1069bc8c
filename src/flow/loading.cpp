#include "flow/loading.hpp"

namespace burger {

void loading::describe(ClassBuilder<loading>& c) {
    BURGER_FIELD(c, Bar);
    BURGER_OPERATION(c, Loadingbar);
    for (const Route& route : routeTable()) {
        c.operation(route.operation, [&route](loading& self) { self.follow(route); });
    }
}

void loading::Loadingbar() { Bar->setFillAmount(Bar->fillAmount() + 0.1f); }

void loading::update() {
    // One more bar call every frame: from 1 s on they come due one a frame, so the bar
    // fills within ten frames and then stays full.
    scheduleRepeating(&loading::Loadingbar, 1.0, 3.0);

    const auto& table = routeTable();
    const Route* picked = &table.front();
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (*table[i].flag) {
            picked = &table[i];
            break;
        }
    }
    scheduleNamed(picked->operation, 2.0);
    prepareScene(picked->scene);
}

void loading::follow(const Route& route) {
    if (route.flag) {
        *route.flag = false;
    }
    loadScene(route.scene);
}

} // namespace burger
