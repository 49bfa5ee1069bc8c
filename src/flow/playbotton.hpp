#pragma once

#include "platform/ControllerRegistry.hpp"

namespace burger {

// The main menu "scene 1": the play button, the store buttons, and the exit dialog that
// the back key brings up on a phone.
class playbotton : public Controller {
public:
    SceneObject* ad = nullptr;       // revealed by the play button: the cross-promotion panel's holder
    SceneObject* exitGame = nullptr; // the exit dialog

    static void describe(ClassBuilder<playbotton>& c);

    void create() override;
    void start() override;
    void update() override;

    void playbotton2();
    void rateus();
    void morefun();
    void yes();
    void no();
    void OnBackKeyPressed();
};

} // namespace burger
