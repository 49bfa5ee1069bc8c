#pragma once

#include "platform/Vec.hpp"

#include <map>
#include <vector>

namespace burger {

class Camera;
class Scene;
class SceneObject;

// Turns presses, moves and releases of each pointer (the mouse, or each finger) into
// drags, drag ends and taps for the topmost object under the press.
class PointerDispatch {
public:
    enum class Kind { Press, Move, Release };
    struct Input {
        Kind kind;
        int pointer;
        Vec2 screen;
    };

    void queue(Input input) { queued_.push_back(input); }
    // Delivers what was queued since the last frame.
    void deliver(Scene& scene, const Camera& camera);
    // A new scene: presses on the old one's objects are forgotten.
    void reset();
    // Whether the pointer's press, queued or delivered, is this dispatch's to follow.
    bool holds(int pointer) const;
    // Whether any pointer's press, queued or delivered, is held.
    bool holdsAny() const;

    // The topmost active object that takes a press at a world point: its collider
    // contains it or, with none, its enabled image does (unless the image lets presses through).
    static SceneObject* hitTest(const Scene& scene, Vec2 world);
    static bool takesPress(const SceneObject& object, Vec2 world);

private:
    struct Press {
        SceneObject* target;
        bool dragged;
        bool tooSoon; // the target's button was guarded when the press began
    };
    void press(const Scene& scene, const Camera& camera, const Input& input);
    void move(const Input& input);
    void release(const Camera& camera, const Input& input);

    std::vector<Input> queued_;
    std::map<int, Press> presses_;
};

} // namespace burger
