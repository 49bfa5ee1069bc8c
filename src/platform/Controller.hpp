#pragma once

#include "platform/ClassInfo.hpp"
#include "platform/GameError.hpp"
#include "platform/Vec.hpp"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace burger {

class SceneObject;
class Scene;
class Device;
class AdService;
class CardLayer;
class ParentalGate;
class Camera;
class SoundSwitch;
class GameServices;
class TouchFeedback;

// A pointer event as the engine delivers it: which pointer, and where on the screen.
struct PointerEvent {
    int pointer = 0;
    Vec2 screen; // pixels
};

// The game's logic: a controller sits on a scene object and drives the objects the scene
// hands it. Hooks run on the engine's one thread, in the frame order of the engine.
class Controller {
public:
    virtual ~Controller() = default;

    // While the scene is made, every field bound, before the running scene is touched:
    // checks what the scene hands the class beyond its fields' kinds, and readies what
    // the class derives from them. A GameError here refuses the scene, so it never shows.
    // Nothing else may happen here: the scene may never run.
    virtual void prepare() {}
    // When its object is created, before anything starts.
    virtual void create() {}
    // Once, before its first update, when first active and enabled.
    virtual void start() {}
    virtual void update() {}
    // Controllers that take drags say so; the press on their object then becomes a drag.
    virtual bool takesDrag() const { return false; }
    virtual void drag(const PointerEvent&) {}
    virtual void dragEnd(const PointerEvent&) {}
    // A controller that takes drags says whether its object waits to be picked up now, so
    // a resting game may hint at it.
    virtual bool awaitsPickUp() const { return false; }
    // The name of the object a dragged item is taken to; empty for a controller that takes no drag.
    virtual std::string_view dragTarget() const { return {}; }
    // Whether the item has begun touching its target at least once in this scene.
    virtual bool placedOnce() const { return false; }
    // Whether the item is still on its way to where it rests (its entry playing).
    virtual bool arriving() const { return false; }
    // Whether its object is in the hand now, dragged and not yet placed: the scene is then
    // drawn with it above everything else.
    virtual bool carried() const { return false; }
    // The object's collider began touching `other`'s.
    virtual void contact(SceneObject& /*other*/) {}
    // For an answer that takes more than one press (a number keyed in), the buttons a
    // person presses for it in turn, as a play script's `tap =class.answer` presses them;
    // none where the class has no such answer.
    virtual std::vector<const SceneObject*> pressesFor(std::string_view /*answer*/) const { return {}; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool started() const { return started_; }

    SceneObject& object() const { return *object_; }
    const ClassInfo& classInfo() const { return *class_; }
    const std::string& className() const { return class_->name; }

    // Runs the named operation now; an unknown name is an error.
    void run(std::string_view operation);
    void runOperation(std::size_t index);

    // Engine side: ties the controller to its place before the scene starts.
    void bind(SceneObject& object, Scene& scene, const ClassInfo& info, GameServices& services);
    void markStarted() { started_ = true; }

protected:
    // Runs one of the class's operations after `delay` seconds of game time (and then every
    // `period` seconds): the operation is the member itself, `schedule(&jugdrag::jug2deactive,
    // 1.0)`, so a misspelt one does not build. It must be one the class describes.
    template <class C>
    void schedule(void (C::*operation)(), double delay) {
        scheduleOperation(operationIndex(operation), delay);
    }
    template <class C>
    void scheduleRepeating(void (C::*operation)(), double delay, double period) {
        scheduleRepeatingOperation(operationIndex(operation), delay, period);
    }
    // For an operation of a family the class makes from data (one per route, say): its
    // name comes from the same data that made it.
    void scheduleNamed(std::string_view operation, double delay);
    // Replaces the current scene once the running operation has returned.
    void loadScene(std::string_view name);
    // Says which scene is likely to come next, so that its art is made ready meanwhile;
    // nothing changes for the game whether it comes or not. A scene may name several.
    void prepareScene(std::string_view name);
    // The same for a card a tap here may show over the scene (drawn over it, not on a
    // cleared screen).
    void prepareCard(std::string_view name);

    // A scene error unless `object` carries what the class will use of it: an image to
    // switch off, an animator to stop. For `prepare`, so it is found before the scene shows.
    void require(const SceneObject* object, FieldKind kind, const char* field) const;
    // The controller of class `className` that `object` carries, for a class that enables
    // or disables it; a scene error, found in `prepare`, when it carries none.
    Controller& requireController(const SceneObject* object, std::string_view className, const char* field) const;

    // The object of this controller's scene whose button runs `operation` of this
    // controller, or nullptr.
    const SceneObject* buttonRunning(std::string_view operation) const;

    // Game time as the controller's scene has lived it: it stands while a card holds the scene.
    double time() const;
    Device& device() const;
    AdService& ads() const;
    SoundSwitch& sound() const;
    TouchFeedback& touch() const;
    // Opens a web address through the grown-ups' gate: the only way out of the game.
    void openAddress(const std::string& address) const;
    ParentalGate& gate() const;
    CardLayer& cards() const;
    Camera& camera() const;
    Scene& scene() const { return *scene_; }

private:
    std::size_t operationIndex(std::string_view operation) const;
    template <class C>
    std::size_t operationIndex(void (C::*operation)()) const {
        static_assert(std::is_base_of_v<Controller, C>, "an operation of a controller");
        const auto& operations = class_->operations;
        for (std::size_t i = 0; i < operations.size(); ++i) {
            const auto* member = std::any_cast<void (C::*)()>(&operations[i].member);
            if (member && *member == operation) {
                return i;
            }
        }
        throw undescribedOperation();
    }
    GameError undescribedOperation() const;
    void scheduleOperation(std::size_t operation, double delay);
    void scheduleRepeatingOperation(std::size_t operation, double delay, double period);

    SceneObject* object_ = nullptr;
    Scene* scene_ = nullptr;
    const ClassInfo* class_ = nullptr;
    GameServices* services_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
};

} // namespace burger
