#pragma once

#include "platform/Vec.hpp"

#include <optional>
#include <string>
#include <vector>

namespace burger {

class SceneObject;

// One keyframe track: times in seconds within the clip, one or two values a key.
struct Track {
    struct Key {
        float time;
        float a;
        float b;
    };
    std::vector<Key> keys;
    bool empty() const { return keys.empty(); }
    // Interpolated value at t (clamped to the first and last key).
    Vec2 sample(float t, bool smooth) const;
};

// A clip plays keyframes on the object's position offset, scale, rotation and opacity.
struct Clip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    bool smooth = false;
    std::string next; // state to go to when a non-looping clip has played through
    Track offset;     // x, y added to where the object stood when the animator began
    Track scale;      // x, y factors
    Track rotation;   // degrees
    Track opacity;    // 0..1
};

// Whether any of these clips moves, scales or turns its object, rather than only fading it.
bool clipsMove(const std::vector<Clip>& clips);

// Plays clips on its object. The current state's normalized time is the time in the
// state divided by the clip's length; it keeps growing past 1, whether the clip loops or not.
class Animator {
public:
    Animator(SceneObject& owner, std::vector<Clip> clips);

    SceneObject& object() const { return owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    const std::string& currentState() const;
    double normalizedTime() const;

    // Advances the current state and writes the pose to the object.
    void advance(double dt);
    // Goes to the named clip at its start, whatever was playing (a lock mark's wiggle at
    // each tap); a disabled animator holds that pose until enabled. An unknown name is an error.
    void play(const std::string& clip);

    // The object's scale that the clips' factors multiply: what it stands at between them.
    Vec2 restScale() const;
    // Whether its clips move, scale or turn the object: one that only fades stands still.
    bool moves() const { return moves_; }

private:
    void apply();

    SceneObject& owner_;
    std::vector<Clip> clips_;
    std::size_t current_ = 0;
    double timeInState_ = 0;
    bool enabled_ = true;
    bool moves_;

    struct Anchor {
        Vec3 position;
        Vec2 scale;
        float rotation;
        float opacity;
    };
    std::optional<Anchor> anchor_;
};

} // namespace burger
