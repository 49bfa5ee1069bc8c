#include "platform/PointerDispatch.hpp"

#include "platform/Camera.hpp"
#include "platform/Controller.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

namespace {

SceneObject* topmost(const SceneObject& object, Vec2 world, SceneObject* found) {
    for (SceneObject* child : object.children()) {
        if (!child->activeSelf()) {
            continue;
        }
        if (PointerDispatch::takesPress(*child, world)) {
            found = child;
        }
        found = topmost(*child, world, found);
    }
    return found;
}

template <class Hook>
bool deliverDrag(SceneObject& target, Hook hook) {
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

bool PointerDispatch::takesPress(const SceneObject& object, Vec2 world) {
    if (const Collider* collider = object.collider()) {
        return collider->contains(world);
    }
    const Image* image = object.image();
    if (!image || !image->enabled() || !image->touchable()) {
        return false;
    }
    const Vec2 local = object.worldTransform().inverse().apply(world);
    return std::fabs(local.x) <= image->size().x * 0.5f && std::fabs(local.y) <= image->size().y * 0.5f;
}

SceneObject* PointerDispatch::hitTest(const Scene& scene, Vec2 world) {
    return topmost(scene.root(), world, nullptr);
}

void PointerDispatch::deliver(Scene& scene, const Camera& camera) {
    // What came into view since the last frame, before this frame's presses are judged.
    for (PressGuard* guard : scene.pressGuards()) {
        guard->lookWhetherShown();
    }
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
}

bool PointerDispatch::holds(int pointer) const {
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
        return;
    }
    const Vec3 world = camera.screenToWorld({input.screen.x, input.screen.y, 0});
    // A press that came too soon for its guarded button is no tap at all: not even heard.
    if (press.tooSoon || !takesPress(*press.target, {world.x, world.y})) {
        return;
    }
    // Heard beside the button's operation, before it can hide the object or leave the scene.
    if (TapResponse* response = press.target->tapResponse()) {
        response->tap();
    }
    if (const Button* button = press.target->button()) {
        button->tap();
    }
}

} // namespace burger
