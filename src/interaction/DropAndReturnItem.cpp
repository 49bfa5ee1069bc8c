#include "interaction/DropAndReturnItem.hpp"

#include "platform/GameError.hpp"

namespace burger {

void DropAndReturnItem::prepare() {
    DraggableItem::prepare();
    if (!object().image()) {
        throw GameError("image: the item shows its own image again at its rest marker, and the object has none");
    }
}

void DropAndReturnItem::reach(SceneObject&) {
    schedule(&DropAndReturnItem::juicePositioning, 0.5);
    // A burst still going on is not started again, and its sound stays with it.
    if (!Particle->isPlaying()) {
        Particle->play();
        particleaudio->play();
    }
}

void DropAndReturnItem::juicePositioning() {
    object().setActive(true);
    object().setPosition(juiceStartPosition->position());
    object().image()->setEnabled(true);
}

} // namespace burger
