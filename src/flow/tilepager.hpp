#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// Turns the pages of a grid of game tiles with two big arrows, so that every tile can be
// reached with a finger. The pages are the children of `pages`, the page dots the
// children of `dots`; `marker` stands on the dot of the page shown.
class tilepager : public Controller {
public:
    SceneObject* pages = nullptr;
    SceneObject* back = nullptr;    // the arrow to the page before; hidden on the first
    SceneObject* forward = nullptr; // the arrow to the page after; hidden on the last
    SceneObject* dots = nullptr;
    SceneObject* marker = nullptr;

    static void describe(ClassBuilder<tilepager>& c);

    void start() override;
    void previouspage();
    void nextpage();
    int page() const { return page_; }

private:
    void show(int page);
    int page_ = 0;
};

} // namespace burger
