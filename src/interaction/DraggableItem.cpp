/*
 * Runs an item's drag from its rules: prepare binds each list of steps to the objects it names,
 * and later calls run those lists at their moments. prepare has to come first, since the lists are
 * empty until then and later code uses the image and animator it checked for. A contact records
 * that the target was reached; the next drag event or drag end then reads that record, so
 * placement can be spread over several calls.
 */
#include "interaction/DraggableItem.hpp"

#include "platform/AdService.hpp"
#include "platform/Camera.hpp"
#include "platform/Device.hpp"
#include "platform/GameError.hpp"
#include "platform/TouchFeedback.hpp"

namespace burger {

void DraggableItem::prepare() {
    afterCapture_ = bindSteps(rules_.afterCapture, *this);
    beforeMove_ = bindSteps(rules_.beforeMove, *this);
    afterMove_ = bindSteps(rules_.afterMove, *this);
    heldPlacement_ = bindSteps(rules_.heldPlacement, *this);
    afterReturn_ = bindSteps(rules_.afterReturn, *this);
    onReach_ = bindSteps(rules_.onReach, *this);
    if (rules_.reached == DragRules::Reached::EndGate && !object().image()) {
        throw GameError("image: the item switches its own image off once placed, and the object has none");
    }
    if (rules_.capture == DragRules::Capture::AfterAnimation && !object().animator()) {
        throw GameError("animator: the item rests where its own animation ends, and the object has none");
    }
}

void DraggableItem::start() {
    if (rules_.capture == DragRules::Capture::WhenStarted) {
        capture();
    }
}

void DraggableItem::update() {
    // Normalized time keeps growing past 1, so captured_ is what makes this happen once. With a 2
    // second clip, 2.0 s gives exactly 1 and still waits, while 2.1 s gives 1.05 and captures.
    if (rules_.capture == DragRules::Capture::AfterAnimation && !captured_ &&
        object().animator()->normalizedTime() > 1.0) {
        capture();
    }
}

void DraggableItem::capture() {
    startPosition_ = object().position();
    captured_ = true;
    runSteps(afterCapture_);
}

bool DraggableItem::shows() const {
    const Image* image = object().image();
    return !image || image->enabled();
}

void DraggableItem::drag(const PointerEvent& event) {
    // The first drag event after a drag end counts as the pickup. The origin has to be read here,
    // before the move below overwrites the position.
    if (!dragging_) {
        dragging_ = true;
        reachedInThisDrag_ = false;
        dragOrigin_ = object().position();
        if (shows()) {
            touch().pickedUp(object());
        }
    }
    runSteps(beforeMove_);
    object().setPosition(camera().screenToWorld({event.screen.x, event.screen.y, rules_.depth}));
    runSteps(afterMove_);
    // reached_ is never cleared, so the placement runs again at every later drag event, in later
    // drags too.
    if (rules_.reached == DragRules::Reached::DragGate && reached_) {
        placeWhileHeld();
    }
}

void DraggableItem::returnToRest() {
    // An item that has not learnt its resting place yet (a shaker still on its way in)
    // goes back to where this drag took it from, not to the world's origin.
    object().setPosition(captured_ ? startPosition_ : dragOrigin_);
}

void DraggableItem::dragEnd(const PointerEvent&) {
    dragging_ = false;
    // A Stay item leaves here, so neither the EndGate switch nor the afterReturn steps run for it.
    if (rules_.release == DragRules::Release::Stay) {
        return;
    }
    // Read before returnToRest moves the object, as the glide needs the point where it was let go.
    const Vec3 letGo = object().position();
    returnToRest();
    // Let go away from its target, a picture the child sees goes home: only its drawing glides.
    if (!reachedInThisDrag_ && shows()) {
        touch().wentHome(object(), letGo, time());
    }
    if (rules_.reached == DragRules::Reached::EndGate && reached_) {
        object().image()->setEnabled(false);
    }
    runSteps(afterReturn_);
}

void DraggableItem::contact(SceneObject& other) {
    // This comes before the name test, so touching the target also sends the item back. The drag
    // itself goes on, and the next drag event puts the item under the pointer again.
    if (rules_.returnOnAnyContact) {
        returnToRest();
    }
    if (other.name() != rules_.target) {
        return;
    }
    placedOnce_ = true;
    reachedInThisDrag_ = true;
    // With NotKept, reached_ stays false, so awaitsPickUp can be true again after a placement.
    if (rules_.reached != DragRules::Reached::NotKept) {
        reached_ = true;
    }
    runSteps(onReach_);
    reach(other);
}

bool DraggableItem::awaitsPickUp() const { return !reached_ && !dragging_ && shows(); }

void DraggableItem::placeWhileHeld() { runSteps(heldPlacement_); }

void DraggableItem::runSteps(const std::vector<BoundStep>& steps) {
    for (const BoundStep& s : steps) {
        switch (s.action) {
        case DragStep::Action::Show: s.object->setActive(true); break;
        case DragStep::Action::Hide: s.object->setActive(false); break;
        case DragStep::Action::Front: s.object->bringToFront(); break;
        case DragStep::Action::AnimatorOff: s.object->animator()->setEnabled(false); break;
        case DragStep::Action::StopIfPlaying:
            // Returning ends this list only: in contact, reach still runs afterwards.
            if (!s.object->particles()->isPlaying()) {
                return;
            }
            s.object->particles()->stop();
            break;
        case DragStep::Action::OwnImageOff: object().image()->setEnabled(false); break;
        case DragStep::Action::Log: device().log(std::string(s.text)); break;
        case DragStep::Action::Select: *s.selection = s.value; break;
        case DragStep::Action::RewardedVideo1: ads().ShowRewardedVideo1(); break;
        case DragStep::Action::RewardedVideo2: ads().ShowRewardedVideo2(); break;
        }
    }
}

} // namespace burger
