#include "platform/ShowingHand.hpp"

#include "platform/Controller.hpp"
#include "platform/PointerDispatch.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <iterator>

namespace burger {

const std::string ShowingHand::sprite = "showing_hand";

namespace {

// An action done already: an item placed, or a button the hand taps tapped.
bool done(const SceneObject& object) {
    if (object.shownBy() == ShownBy::Tap && object.button()->tapped()) return true;
    return std::any_of(object.controllers().begin(), object.controllers().end(),
                       [](const auto& c) { return c->placedOnce(); });
}

bool anyDone(const SceneObject& object) {
    if (done(object)) return true;
    return std::any_of(object.children().begin(), object.children().end(),
                       [](const SceneObject* child) { return anyDone(*child); });
}

// The choice an object is an option of, or none.
const SceneObject* choiceOf(const SceneObject& option) {
    for (const SceneObject* o = option.parent(); o != nullptr; o = o->parent()) {
        if (o->shownBy() == ShownBy::Choice) return o;
    }
    return nullptr;
}

// An option of a choice that is made already: one of its items placed, or its buttons tapped.
bool choiceMade(const SceneObject& option) {
    const SceneObject* choice = choiceOf(option);
    return choice && anyDone(*choice);
}

std::optional<HandGesture> dragOf(const Scene& scene, const SceneObject& item) {
    for (const auto& c : item.controllers()) {
        if (!c->takesDrag() || !c->enabled() || !c->awaitsPickUp() || c->arriving()) continue;
        const SceneObject* target = scene.find(std::string(c->dragTarget()));
        if (target && target->activeInHierarchy()) {
            return HandGesture{HandGesture::Kind::Drag, &item, target, RestingHint::pressPoint(item),
                               RestingHint::pressPoint(*target)};
        }
    }
    return std::nullopt;
}

float smooth(double u) {
    const double t = std::clamp(u, 0.0, 1.0);
    return static_cast<float>(t * t * (3.0 - 2.0 * t));
}

// Across the phases of a gesture, from `start` over `length` seconds: 0 before, 1 after.
float phase(double t, double start, double length) { return smooth((t - start) / length); }

} // namespace

void ShowingHand::restart(double now) {
    showFrom_ = now + restSeconds;
    gesture_.reset();
}

void ShowingHand::showNow(double now) {
    showFrom_ = now;
    gesture_.reset();
}

std::optional<HandGesture> ShowingHand::update(const Scene& scene, double now) {
    if (now < showFrom_) {
        return std::nullopt;
    }
    const std::vector<HandGesture> options = choices(scene);
    const auto live = [&](const HandGesture& g) {
        return std::any_of(options.begin(), options.end(), [&](const HandGesture& o) { return o.sameAction(g); });
    };
    if (gesture_ && live(*gesture_) && now - since_ < repeatSeconds) {
        return std::nullopt;
    }
    if (!gesture_) {
        turn_ = 0; // a hand that shows again begins with the first option
    }
    if (options.empty()) {
        gesture_.reset();
        return std::nullopt;
    }
    gesture_ = options[turn_++ % options.size()];
    since_ = now;
    return gesture_;
}

std::vector<HandGesture> ShowingHand::choices(const Scene& scene) {
    std::vector<HandGesture> open;
    for (const auto& object : scene.objects()) {
        // What could be an action at all first: the hit test is the dear part.
        std::optional<HandGesture> action;
        if (object->shownBy() == ShownBy::Tap) {
            const Vec2 at = RestingHint::pressPoint(*object);
            action = HandGesture{HandGesture::Kind::Tap, object.get(), nullptr, at, at};
        } else {
            action = dragOf(scene, *object);
        }
        if (action && object->activeInHierarchy() && !done(*object) && !choiceMade(*object) &&
            RestingHint::reachable(scene, *object)) {
            open.push_back(*action);
        }
    }
    // What a hint pointer shows comes first, as the child sees both point the same way;
    // else a choice open now; else the first tap open, else the first item, in scene
    // order. A choice is shown whole, each of its open options in turn, whichever one a
    // pointer shows.
    const auto wholeChoice = [&](const HandGesture& g) {
        const SceneObject* choice = choiceOf(*g.from);
        if (!choice) return std::vector<HandGesture>{g};
        std::vector<HandGesture> options;
        std::copy_if(open.begin(), open.end(), std::back_inserter(options),
                     [&](const HandGesture& o) { return choiceOf(*o.from) == choice; });
        return options;
    };
    for (const auto& object : scene.objects()) {
        if (!object->fingertip() || !object->activeInHierarchy()) continue;
        const SceneObject* under = PointerDispatch::hitTest(scene, object->worldTransform().apply(*object->fingertip()));
        for (const HandGesture& g : open) {
            if (g.from == under) return wholeChoice(g);
        }
    }
    const auto option = std::find_if(open.begin(), open.end(), [](const HandGesture& g) { return choiceOf(*g.from); });
    if (option != open.end()) return wholeChoice(*option);
    // A tap opens the way (a door, a lid, a tab) to what is taken next.
    const auto tap = std::find_if(open.begin(), open.end(), [](const HandGesture& g) {
        return g.kind == HandGesture::Kind::Tap;
    });
    if (tap != open.end()) return {*tap};
    if (open.empty()) return {};
    return {open.front()};
}

std::optional<HandPose> ShowingHand::pose(double now) const {
    if (!gesture_) {
        return std::nullopt;
    }
    const double t = now - since_;
    const HandGesture& g = *gesture_;
    // Comes in lifted, presses, (glides to the target,) lifts and goes, slowly enough to follow.
    const float in = phase(t, 0.0, 0.3);
    const float press = phase(t, 0.3, 0.25);
    const double held = g.kind == HandGesture::Kind::Drag ? 1.1 : 0.25;
    const float glide = g.kind == HandGesture::Kind::Drag ? phase(t, 0.55, held) : 0.0f;
    const float lift = phase(t, 0.55 + held, 0.25);
    const float out = phase(t, 0.55 + held + 0.35, 0.3);
    return HandPose{g.fromAt + (g.toAt - g.fromAt) * glide, 1.0f - press + lift, in * (1.0f - out)};
}

} // namespace burger
