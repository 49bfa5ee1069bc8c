#pragma once

#include "platform/Components.hpp"
#include "platform/AdService.hpp"

namespace burger {

// The road of every next and back button of the cooking steps: the button's sound, an
// interstitial at the press where the step asks for one, and 0.5 s later the flag
// operation, which sets its route flag and opens the loading screen.
template <class Base>
class StepChange : public Base {
public:
    using Base::Base;

protected:
    template <class C>
    void pressStepButton(AudioSource* sound, void (C::*flagOperation)(), bool interstitial) {
        sound->play();
        this->schedule(flagOperation, 0.5);
        // The loading screen's art is made ready in the half second.
        this->prepareScene("loadingscene");
        if (interstitial) {
            this->ads().ShowInterstitial();
        }
    }
    void leaveFor(bool& routeFlag) {
        routeFlag = true;
        this->loadScene("loadingscene");
    }
};

} // namespace burger
