#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The cross-promotion panel of the menu: 37 game buttons that open the maker's other games
// in the store, a skip button and the next button that leads on towards the kitchen.
class moreAPP : public Controller {
public:
    SceneObject* moregame = nullptr; // the panel of game buttons
    SceneObject* bg = nullptr;       // shown in the panel's place by skip

    static constexpr int games = 37;
    static void describe(ClassBuilder<moreAPP>& c);

    void start() override;
    void skipbutton();
    void next();
    void openGame(int button);
};

} // namespace burger
