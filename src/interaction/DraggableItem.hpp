#pragma once

#include "interaction/DragRules.hpp"
#include "platform/ControllerRegistry.hpp"

namespace burger {

// The one mechanism of every item the player drags: it rests where it stood, follows the
// pointer at its class's depth while dragged, goes back when let go, and runs its step's
// effect when it begins touching the object of its target name. A class gives its rules
// (data) and, where its step does more, overrides the hooks at the bottom.
class DraggableItem : public Controller {
public:
    explicit DraggableItem(const DragRules& rules) : rules_(rules) {}

    void prepare() override;
    void start() override;
    void update() override;
    bool takesDrag() const final { return true; }
    void drag(const PointerEvent& event) final;
    void dragEnd(const PointerEvent& event) final;
    void contact(SceneObject& other) final;
    // Not at its target yet, not in the hand, and its own picture still shows.
    bool awaitsPickUp() const final;
    std::string_view dragTarget() const final { return rules_.target; }
    bool placedOnce() const final { return placedOnce_; }
    bool arriving() const final { return rules_.capture == DragRules::Capture::AfterAnimation && !captured_; }
    // Dragged and not at its target yet.
    bool carried() const final { return dragging_ && !reached_; }

    // The item has reached its target; never cleared within a scene.
    bool Onecollide() const { return reached_; }
    // Where the item rests; 0, 0, 0 until captured.
    Vec3 startPosition() const { return startPosition_; }
    bool captured() const { return captured_; }

protected:
    // What a step does beyond its rules when the item begins touching its target, after
    // `Onecollide` is set and the rules' reach steps have run.
    virtual void reach(SceneObject& /*other*/) {}
    // The placement of a class whose placement waits for the drag events after the
    // contact: the rules' held placement, unless the class adds a condition.
    virtual void placeWhileHeld();

    void runSteps(const std::vector<BoundStep>& steps);
    void returnToRest();

private:
    void capture();
    // Its own picture shows (or it has none): the child sees what the finger takes.
    bool shows() const;

    const DragRules& rules_;
    std::vector<BoundStep> afterCapture_, beforeMove_, afterMove_, heldPlacement_, afterReturn_, onReach_;
    Vec3 startPosition_{};
    bool captured_ = false;
    bool reached_ = false;
    bool placedOnce_ = false; // kept whatever the class keeps of it as its Onecollide
    bool dragging_ = false;
    bool reachedInThisDrag_ = false; // touched its target since this drag began
    Vec3 dragOrigin_{};
};

} // namespace burger
