#pragma once

#include "platform/Affine.hpp"
#include "platform/Vec.hpp"

#include <optional>
#include <string>

namespace burger {

// What the showing hand makes of an object beyond what it finds itself (the items to drag).
enum class ShownBy {
    None,
    Tap,    // the hand shows a tap on the object's button: an action the step needs
    Choice, // the items under the object are the options of one choice, done once one is placed
};

class SceneObject;
class Controller;
class AudioOutput;
class GameServices;

// A picture of the object, centred on its position.
class Image {
public:
    Image(SceneObject& owner, std::string sprite, Vec2 size);

    SceneObject& object() const { return owner_; }
    const std::string& sprite() const { return sprite_; }
    Vec2 size() const { return size_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // Pictures that only show something (a hint pointer, a sparkle) let presses through to
    // what lies below them.
    bool touchable() const { return touchable_; }
    void setTouchable(bool on) { touchable_ = on; }

    // The part of the picture that is drawn, from the left edge; kept within 0 and 1.
    float fillAmount() const { return fill_; }
    void setFillAmount(float fill);

private:
    SceneObject& owner_;
    std::string sprite_;
    Vec2 size_;
    bool enabled_ = true;
    bool touchable_ = true;
    float fill_ = 1.0f;
};

// A 2D shape for contacts and for taking presses; box or circle, axis-aligned in the world.
class Collider {
public:
    enum class Shape { Box, Circle };

    Collider(SceneObject& owner, Shape shape, Vec2 size, Vec2 offset);

    SceneObject& object() const { return owner_; }
    Shape shape() const { return shape_; }

    struct Bounds {
        Shape shape;
        Vec2 centre;
        Vec2 half; // box: half extents; circle: radius in x
    };
    Bounds worldBounds() const;
    bool contains(Vec2 worldPoint) const;

    static bool overlap(const Bounds& a, const Bounds& b);

private:
    SceneObject& owner_;
    Shape shape_;
    Vec2 size_; // box: width, height; circle: diameter in both
    Vec2 offset_;
};

// Keeps a button from taking presses for a while after its object comes into view: the
// second tap of a child's quick double tap lands on whatever the first one opened under
// the finger, and a button that leaves the game must not take it.
class PressGuard {
public:
    // What is in view when the scene is made counts as shown from the scene's start.
    PressGuard(const SceneObject& owner, double seconds, const GameServices& clock);

    double seconds() const { return seconds_; }
    // Notes when the object came into view; the engine looks once a frame, before presses.
    void lookWhetherShown();
    // Whether a press beginning now is too soon.
    bool holdsOff() const;

private:
    const SceneObject& owner_;
    double seconds_;
    const GameServices& clock_;
    bool wasShown_;
    double shownAt_;
};

// Makes the object a tap target that runs one operation of one controller.
class Button {
public:
    Button(SceneObject& owner, std::string operation, Controller& target);

    SceneObject& object() const { return owner_; }
    const std::string& operation() const { return operation_; }
    Controller& target() const { return target_; }
    void tap();
    // Whether a tap has reached it in this scene.
    bool tapped() const { return tapped_; }

    // None unless the scene gives the button one.
    const PressGuard* guard() const { return guard_ ? &*guard_ : nullptr; }
    PressGuard& setGuard(double seconds, const GameServices& clock) { return guard_.emplace(owner_, seconds, clock); }

    // A button held for a while (one that ends the game): a tap does not run it; a press
    // held `seconds` on it does, once, while it is still down.
    void setHold(double seconds, const GameServices& clock) {
        holdSeconds_ = seconds;
        clock_ = &clock;
    }
    bool holds() const { return holdSeconds_ > 0; }
    // The pointer side: a press began on it, or ended; and, once a frame while it is
    // down, whether it has been held long enough.
    void holdBegan();
    void holdEnded() { heldSince_.reset(); }
    void lookWhetherHeld();
    // How far the press held now is on its way, 0 to 1 (0 with none).
    double holdProgress() const;

private:
    SceneObject& owner_;
    std::string operation_;
    Controller& target_;
    std::optional<PressGuard> guard_;
    bool tapped_ = false;
    double holdSeconds_ = 0;
    const GameServices* clock_ = nullptr;
    std::optional<double> heldSince_;
    bool ranThisHold_ = false;
};

// Plays one sound of the game's sound set.
class AudioSource {
public:
    AudioSource(SceneObject& owner, std::string sound, float volume, AudioOutput& output);

    SceneObject& object() const { return owner_; }
    const std::string& sound() const { return sound_; }
    void play();
    int plays() const { return plays_; }

    // A source that plays each time its object comes into view (a sizzle with the lit
    // power button, a cheer with the food on the plate): the scene's sounds of things
    // that appear, with no controller to start them.
    bool playsWhenShown() const { return playsWhenShown_; }
    void setPlaysWhenShown(bool plays) { playsWhenShown_ = plays; }
    // Plays if the object has come into view since the last look; the engine looks once a frame.
    void lookWhetherShown();
    // Takes the object's state as it is, unheard: what is in view when its scene opens was
    // not shown by anything the child did.
    void settleShown();

private:
    SceneObject& owner_;
    std::string sound_;
    float volume_;
    AudioOutput& output_;
    int plays_ = 0;
    bool playsWhenShown_ = false;
    bool wasShown_ = false;
};

// What a tap on the object does for the child besides any button it is: a sound, and a
// clip of the object's own animator played from its start (a lock mark rattles and wiggles).
class TapResponse {
public:
    TapResponse(SceneObject& owner, std::string sound, float volume, AudioOutput& output, std::string clip);

    const AudioSource& sound() const { return sound_; }
    const std::string& clip() const { return clip_; }
    void tap();

private:
    SceneObject& owner_;
    AudioSource sound_;
    std::string clip_; // empty: the sound alone
};

} // namespace burger
