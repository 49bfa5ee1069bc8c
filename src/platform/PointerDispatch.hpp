#pragma once

#include "platform/Vec.hpp"

#include <map>
#include <vector>

namespace burger {

class Camera;
class Scene;
class SceneObject;

// Turns presses, moves and releases of each pointer (the mouse, or each finger) into
// drags, drag ends and taps for the object the press reaches (`hitTest`); a tap is a
// press let go of within that object's press area.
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

    // The object a press at a world point reaches (PressArea): the topmost active object
    // whose own shape holds the point, if pressing it does something; else, of the grown
    // press areas drawn over it that hold the point and whose objects nothing covers at
    // their centre, the one whose picture is nearest; else the topmost object, which
    // takes the press and does nothing with it. Null where nothing takes it.
    static SceneObject* hitTest(const Scene& scene, Vec2 world);

    // The objects whose drags ended in the last delivery.
    const std::vector<SceneObject*>& dragsEnded() const { return dragsEnded_; }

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
    std::vector<SceneObject*> dragsEnded_;
};

} // namespace burger
