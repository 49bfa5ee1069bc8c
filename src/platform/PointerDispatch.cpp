#include "platform/PointerDispatch.hpp"

#include "platform/Camera.hpp"
#include "platform/Controller.hpp"
#include "platform/PressArea.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

namespace {

// Every active object, in the order they are drawn: a parent before its children, the
// children in their order, so a later one lies over an earlier one.
void drawOrder(const SceneObject& object, std::vector<SceneObject*>& out) {
    for (SceneObject* child : object.children()) {
        if (child->activeSelf()) {
            out.push_back(child);
            drawOrder(*child, out);
        }
    }
}

bool takesPressExactly(const SceneObject& object, Vec2 world) {
    const std::optional<PressShape> shape = PressArea::ownShape(object);
    return shape && shape->contains(world);
}

// Whether something drawn over the object takes a press at its shape's centre: a lock
// mark over an item keeps the whole item from the finger, its grown area too.
bool covered(const std::vector<SceneObject*>& drawn, std::size_t index, Vec2 centre) {
    for (std::size_t above = index + 1; above < drawn.size(); ++above) {
        if (takesPressExactly(*drawn[above], centre)) {
            return true;
        }
    }
    return false;
}

template <class Hook>
bool deliverDrag(SceneObject& target, Hook hook) {
    // True only if an enabled controller that takes drags got the event; move() relies on this to
    // tell a drag from a tap.
    bool delivered = false;
    for (const auto& controller : target.controllers()) {
        if (controller->takesDrag() && controller->enabled()) {
            hook(*controller);
            delivered = true;
        }
    }
    return delivered;
}

} // namespace

SceneObject* PointerDispatch::hitTest(const Scene& scene, Vec2 world) {
    std::vector<SceneObject*> drawn;
    drawOrder(scene.root(), drawn);
    // The topmost object whose own shape holds the point lies over everything under it:
    // it takes the press if pressing it does something, and keeps it from what is under it.
    std::size_t above = 0;
    SceneObject* top = nullptr;
    for (std::size_t i = drawn.size(); i-- > 0;) {
        if (takesPressExactly(*drawn[i], world)) {
            top = drawn[i];
            above = i + 1;
            break;
        }
    }
    if (top && PressArea::answersPress(*top)) {
        return top;
    }
    // Beside every picture: the grown areas drawn over it that hold the point, the one
    // whose picture is nearest winning, the upper one of two as near.
    SceneObject* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = above; i < drawn.size(); ++i) {
        const std::optional<PressShape> area = PressArea::now(*drawn[i]);
        if (!area || !area->contains(world)) {
            continue;
        }
        const float distance = PressArea::distanceFromPicture(*drawn[i], world);
        if ((!nearest || distance <= nearestDistance) && !covered(drawn, i, area->centre())) {
            nearest = drawn[i];
            nearestDistance = distance;
        }
    }
    return nearest ? nearest : top;
}

void PointerDispatch::deliver(Scene& scene, const Camera& camera) {
    // What came into view since the last frame, before this frame's presses are judged.
    for (PressGuard* guard : scene.pressGuards()) {
        guard->lookWhetherShown();
    }
    dragsEnded_.clear();
    std::vector<Input> inputs;
    inputs.swap(queued_);
    for (const Input& input : inputs) {
        switch (input.kind) {
        case Kind::Press: press(scene, camera, input); break;
        case Kind::Move: move(input); break;
        case Kind::Release: release(camera, input); break;
        }
    }
    // A button held long enough runs while it is still down; running it may end the scene.
    for (const auto& entry : presses_) {
        SceneObject* target = entry.second.target;
        Button* button = target ? target->button() : nullptr;
        if (button && button->holds() && target->activeInHierarchy()) {
            button->lookWhetherHeld();
        }
    }
}

void PointerDispatch::reset() {
    queued_.clear();
    presses_.clear();
    dragsEnded_.clear();
}

bool PointerDispatch::holds(int pointer) const {
    // Starts from the delivered state and replays the queue over it: a delivered press with a
    // queued release is no longer held, and a further queued press makes it held again.
    bool held = presses_.contains(pointer);
    for (const Input& input : queued_) {
        if (input.pointer == pointer) {
            held = input.kind == Kind::Press || (held && input.kind == Kind::Move);
        }
    }
    return held;
}

bool PointerDispatch::holdsAny() const {
    if (!presses_.empty()) {
        return true;
    }
    return std::any_of(queued_.begin(), queued_.end(), [this](const Input& input) { return holds(input.pointer); });
}

void PointerDispatch::press(const Scene& scene, const Camera& camera, const Input& input) {
    const Vec3 world = camera.screenToWorld({input.screen.x, input.screen.y, 0});
    SceneObject* target = hitTest(scene, {world.x, world.y});
    const Button* button = target ? target->button() : nullptr;
    const bool tooSoon = button && button->guard() && button->guard()->holdsOff();
    presses_[input.pointer] = {target, false, tooSoon};
    if (button && button->holds() && !tooSoon) {
        target->button()->holdBegan();
    }
}

void PointerDispatch::move(const Input& input) {
    const auto it = presses_.find(input.pointer);
    if (it == presses_.end() || !it->second.target || !it->second.target->activeInHierarchy()) {
        return;
    }
    const PointerEvent event{input.pointer, input.screen};
    if (deliverDrag(*it->second.target, [&](Controller& c) { c.drag(event); })) {
        it->second.dragged = true;
    }
}

void PointerDispatch::release(const Camera& camera, const Input& input) {
    const auto it = presses_.find(input.pointer);
    if (it == presses_.end()) {
        return;
    }
    const Press press = it->second;
    presses_.erase(it);
    if (Button* held = press.target ? press.target->button() : nullptr; held && held->holds()) {
        held->holdEnded(); // a held button runs while held, never at a tap
        return;
    }
    if (!press.target || !press.target->activeInHierarchy()) {
        return;
    }
    if (press.dragged) {
        const PointerEvent event{input.pointer, input.screen};
        deliverDrag(*press.target, [&](Controller& c) { c.dragEnd(event); });
        dragsEnded_.push_back(press.target);
        return;
    }
    const Vec3 world = camera.screenToWorld({input.screen.x, input.screen.y, 0});
    // A press that came too soon for its guarded button is no tap at all: not even heard.
    const std::optional<PressShape> area = PressArea::now(*press.target);
    if (press.tooSoon || !area || !area->contains({world.x, world.y})) {
        return;
    }
    // Heard beside the button's operation, before it can hide the object or leave the scene.
    if (TapResponse* response = press.target->tapResponse()) {
        response->tap();
    }
    if (Button* button = press.target->button()) {
        button->tap();
    }
}

} // namespace burger
