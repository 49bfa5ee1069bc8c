#pragma once

#include "platform/Assets.hpp"
#include "platform/GameServices.hpp"
#include "platform/PointerDispatch.hpp"
#include "platform/RestingHint.hpp"
#include "platform/SceneDrawer.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/ShowingHand.hpp"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace burger {

class AdService;
class AudioOutput;
class ControllerRegistry;
class Device;
class Scene;

// The frame loop, the same for the window and for the headless runner: input, contacts,
// start, update, animation, scheduled calls, sounds of what came into view, scene change.
// Drawing is the backend's, after the frame.
class Engine {
public:
    Engine(const Assets& assets, const ControllerRegistry& registry, Device& device, AudioOutput& audio, AdService& ads);
    // With a loader that may have read scenes already (the window reads the first one early).
    Engine(SceneLoader loader, Device& device, AudioOutput& audio, AdService& ads);
    ~Engine();

    // Loads the first scene at once.
    void start(const std::string& sceneName);
    // Runs one frame of `dt` seconds of game time.
    void frame(double dt);

    // A press while a card shows goes to the card, and so do its moves and its release;
    // a press that began before the card came keeps going to the scene, so a drag under
    // way ends where it was let go.
    void pointerPress(int pointer, Vec2 screen) {
        restingHint_.restart(services_.now);
        showingHand_.restart(services_.now);
        (cardShowing() ? cardPointers_ : pointers_).queue({PointerDispatch::Kind::Press, pointer, screen});
    }
    void pointerMove(int pointer, Vec2 screen) {
        pointersOf(pointer).queue({PointerDispatch::Kind::Move, pointer, screen});
    }
    void pointerRelease(int pointer, Vec2 screen) {
        pointersOf(pointer).queue({PointerDispatch::Kind::Release, pointer, screen});
    }

    // Whether a finger (or the mouse button) is down, on the scene or on a card.
    bool fingerDown() const { return pointers_.holdsAny() || cardPointers_.holdsAny(); }

    Scene& scene() { return *scene_; }
    // What the running scene was made from.
    const SceneDef& sceneDefinition() const { return *sceneDef_; }
    const Scene& scene() const { return *scene_; }
    // The card over the scene, or nullptr: drawn after the scene, on top of it.
    Scene* card() const { return services_.cards.shown(); }
    GameServices& services() { return services_; }
    Camera& camera() { return services_.camera; }
    const Camera& camera() const { return services_.camera; }
    double now() const { return services_.now; }
    long long frameNumber() const { return services_.frame; }
    // The resting hint to draw now: for the window and for screenshots alike.
    // Every item a press could pick up now, pulsing while the game rests; none while a card
    // holds the scene still.
    Pulse restingPulse() const {
        return services_.cards.holdsScene() ? Pulse{} : restingHint_.pulse(*scene_, services_.now);
    }
    // The resting pulse as drawn, for the window and for screenshots alike: the item the
    // showing hand shows pulses no more, the hand being its hint.
    Pulse drawnPulse() const;
    // The action the showing hand shows now, and the hand as drawn now.
    const std::optional<HandGesture>& handGesture() const { return showingHand_.gesture(); }
    std::optional<HandPose> handPose() const { return showingHand_.pose(services_.now); }
    // The glides home and the cheers' bursts to draw now, for the window and for screenshots alike.
    Flourishes flourishes() const;

    // Told of every scene that is loaded.
    std::function<void(const std::string& sceneName)> onSceneLoaded;
    // Told when a scene change is refused because the scene is bad; the running scene
    // then goes on as it was, and later requests for that scene are ignored. Without it
    // a refused change throws the GameError. The first scene is never refused this way:
    // there is nothing to stay on.
    std::function<void(const std::string& sceneName, const std::string& error)> onSceneRefused;
    // Told once a scene of each scene a controller says comes next or shows over it (read
    // and checked then), so that a window can make its art ready before it is loaded. A
    // scene that cannot be read is left to its load to report.
    std::function<void(const SceneDef& ahead)> onSceneAhead;
    // The same for each card a controller says may show over the scene.
    std::function<void(const SceneDef& card)> onCardAhead;
    // Told of each gesture the showing hand begins to show (every repeat).
    std::function<void(const HandGesture& gesture)> onHandShown;

private:
    void applySceneChange();
    void lookAhead();
    // The scene's own frame: its presses, contacts, start, update, animation, calls and
    // the sounds of what came into view.
    void runScene(double dt);
    void runContacts();
    void showHand();
    static void runStarts(Scene& scene);
    static void runUpdates(Scene& scene);
    static void animate(Scene& scene, double dt);
    // The card's own frame: its presses, start, update, animation and calls.
    void runCard(double dt);
    bool cardShowing() const { return services_.cards.showing(); }
    PointerDispatch& pointersOf(int pointer) {
        return pointers_.holds(pointer) || !cardShowing() ? pointers_ : cardPointers_;
    }

    SceneLoader loader_;
    GameServices services_;
    PointerDispatch pointers_;
    PointerDispatch cardPointers_;
    RestingHint restingHint_;
    ShowingHand showingHand_;
    std::unique_ptr<Scene> scene_;
    const SceneDef* sceneDef_ = nullptr; // kept by the loader
    std::vector<Collider*> colliders_;
    std::set<std::string> refused_;
    std::set<std::string> ahead_; // the scenes and cards already looked ahead to from this one
};

} // namespace burger
