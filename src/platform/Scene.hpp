#pragma once

#include "platform/ContactTracker.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/Scheduler.hpp"
#include "platform/SceneObject.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace burger {

class AudioSource;
class Celebration;
class Controller;
class PressGuard;

// The running scene: its objects as a tree under an unnamed root, its controllers in
// scene order, and the calls and contacts that live and die with it.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    SceneObject& root() { return root_; }
    const SceneObject& root() const { return root_; }

    SceneObject& createObject(const std::string& name, SceneObject& parent);
    // Objects in scene-file order.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    SceneObject* find(const std::string& name) const;

    void addController(Controller& controller) { controllers_.push_back(&controller); }
    const std::vector<Controller*>& controllers() const { return controllers_; }
    // The `index`-th controller of a class in scene order (0 is the first), or nullptr.
    Controller* findController(const std::string& className, int index = 0) const;

    // The audio sources that play when their object comes into view, in scene order.
    void addSoundWhenShown(AudioSource& source) { soundsWhenShown_.push_back(&source); }
    const std::vector<AudioSource*>& soundsWhenShown() const { return soundsWhenShown_; }

    // The cheers of objects that come into view when a step is done, in scene order.
    void addCelebration(Celebration& cheer) { celebrations_.push_back(&cheer); }
    const std::vector<Celebration*>& celebrations() const { return celebrations_; }

    // The guards of buttons that take no press just after they come into view.
    void addPressGuard(PressGuard& guard) { pressGuards_.push_back(&guard); }
    const std::vector<PressGuard*>& pressGuards() const { return pressGuards_; }

    Scheduler& scheduler() { return scheduler_; }
    // The scene's own clock: the game's, less the time a card held it still.
    double time(double gameTime) const { return gameTime - heldFor_; }
    void holdStill(double dt) { heldFor_ += dt; }
    ContactTracker& contacts() { return contacts_; }

    Colour background;

private:
    std::string name_;
    SceneObject root_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::unordered_map<std::string, SceneObject*> byName_;
    std::vector<Controller*> controllers_;
    std::vector<AudioSource*> soundsWhenShown_;
    std::vector<Celebration*> celebrations_;
    std::vector<PressGuard*> pressGuards_;
    Scheduler scheduler_;
    ContactTracker contacts_;
    double heldFor_ = 0;
};

} // namespace burger
