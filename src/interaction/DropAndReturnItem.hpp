#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// A choice item of the assembly and sides steps: a draggable item whose placement shows
// its own placed object in place of the other three of its group (its rules' reach
// steps), plays a burst with a sound, and half a second later puts the item at its rest
// marker, from where it can be dragged again. The last item placed is the one shown.
class DropAndReturnItem : public DraggableItem {
public:
    using DraggableItem::DraggableItem;

    SceneObject* juiceStartPosition = nullptr; // the rest marker; only its position is read
    ParticleSystem* Particle = nullptr;
    AudioSource* particleaudio = nullptr;

    // Run by the call each placement schedules.
    void juicePositioning();

    // The fields and the operation every item of the family has, after the class's own.
    template <class T>
    static void describeFamily(ClassBuilder<T>& c) {
        BURGER_FIELD(c, juiceStartPosition);
        BURGER_FIELD(c, Particle);
        BURGER_FIELD(c, particleaudio);
        BURGER_OPERATION(c, juicePositioning);
    }

    void prepare() override;

protected:
    void reach(SceneObject& other) override;
};

} // namespace burger
