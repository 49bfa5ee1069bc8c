#pragma once

#include "platform/RestingHint.hpp"
#include "platform/Vec.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

class Scene;
class SceneObject;

// One action the showing hand shows: a tap on a button, or an item taken to its target.
struct HandGesture {
    enum class Kind { Tap, Drag };
    Kind kind = Kind::Tap;
    const SceneObject* from = nullptr; // the button to tap, or the item to take
    const SceneObject* to = nullptr;   // the item's target; none for a tap
    Vec2 fromAt;                       // world points: where the finger presses and where it lets go
    Vec2 toAt;

    bool sameAction(const HandGesture& other) const {
        return kind == other.kind && from == other.from && to == other.to;
    }
};

// The hand as drawn at one moment of its gesture.
struct HandPose {
    Vec2 fingertip; // world point
    float lift;     // 0 pressed on the screen, 1 lifted off it
    float opacity;
};

// When no press has come for a while, or at once after an item let go away from its
// target, a hand shows the child the next action, again and again until the next press:
// it presses on the item and glides it to its target, or taps the button. It shows one
// action at a time, of those open now (shown, reached by a press, not done): the one a
// hint pointer shows, else a tap, else the first; at a choice, each option in turn. Drawn only:
// nothing in the scene changes.
class ShowingHand {
public:
    static constexpr double restSeconds = RestingHint::restSeconds;
    static constexpr double repeatSeconds = 2.5; // one gesture, the pause after it included
    static constexpr float size = 150;           // as drawn, in safe-area units
    // Its picture, and where the fingertip lies in it, as parts of its size from the top left.
    static const std::string sprite;
    static constexpr Vec2 fingertipInPicture{20.0f / 120.0f, 12.0f / 120.0f};

    // A press, or a scene opening, at `now`: the hand goes, and shows again after a rest.
    void restart(double now);
    // An item let go away from its target: the hand shows from now.
    void showNow(double now);
    // Once a frame, after the frame's work: the gesture that begins now (each repeat of
    // each option), or nothing while the one shown goes on or none shows.
    std::optional<HandGesture> update(const Scene& scene, double now);

    const std::optional<HandGesture>& gesture() const { return gesture_; }
    std::optional<HandPose> pose(double now) const;

    // The actions the hand chooses among now, in the order it shows them.
    static std::vector<HandGesture> choices(const Scene& scene);

private:
    double showFrom_ = restSeconds;
    double since_ = 0; // when the gesture shown began
    std::optional<HandGesture> gesture_;
    std::size_t turn_ = 0; // the option shown next, counted from the first
};

} // namespace burger
