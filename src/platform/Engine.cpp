#include "platform/Engine.hpp"

#include "platform/Celebration.hpp"
#include "platform/Controller.hpp"
#include "platform/Device.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"

namespace burger {

Engine::Engine(const Assets& assets, const ControllerRegistry& registry, Device& device, AudioOutput& audio,
               AdService& ads)
    : Engine(SceneLoader(assets, registry), device, audio, ads) {}

Engine::Engine(SceneLoader loader, Device& device, AudioOutput& audio, AdService& ads)
    : loader_(std::move(loader)), services_(device, audio, ads) {
    services_.cards.setMaker([this](const std::string& card) {
        // Checked whole as any scene is; a card that cannot be made is bad game data.
        std::unique_ptr<Scene> made = loader_.instantiate(loader_.definition(card), services_);
        cardPointers_.reset();
        return made;
    });
}

Engine::~Engine() = default;

void Engine::start(const std::string& sceneName) {
    services_.requestedScene = sceneName;
    applySceneChange();
}

void Engine::frame(double dt) {
    // The back key is a card's while one shows: the scene under it does not see it. As
    // the menu reads it, a card answers it only on Android.
    if (cardShowing() && services_.device.takeBackKey() && services_.device.platform() == Platform::Android) {
        services_.cards.back();
    }
    if (services_.cards.holdsScene()) {
        scene_->holdStill(dt);
    } else {
        runScene(dt);
    }
    showHand();
    for (Celebration* cheer : scene_->celebrations()) {
        cheer->advance(dt);
        cheer->lookWhetherShown();
    }
    runCard(dt);
    lookAhead();
    applySceneChange();
    services_.now += dt;
    ++services_.frame;
    services_.device.frameDone();
}

Flourishes Engine::flourishes() const {
    Flourishes drawn{services_.touch.glides(services_.now), {}, showingHand_.pose(services_.now)};
    for (const Celebration* cheer : scene_->celebrations()) {
        if (!cheer->burst().particles().empty()) {
            drawn.bursts.push_back(&cheer->burst());
        }
    }
    return drawn;
}

void Engine::runScene(double dt) {
    pointers_.deliver(*scene_, services_.camera);
    runContacts();
    runStarts(*scene_);
    runUpdates(*scene_);
    animate(*scene_, dt);
    scene_->scheduler().runDue(scene_->time(services_.now));
    // After everything that may show an object this frame, before the scene may go.
    for (AudioSource* source : scene_->soundsWhenShown()) {
        source->lookWhetherShown();
    }
}

void Engine::runContacts() {
    colliders_.clear();
    for (const auto& object : scene_->objects()) {
        if (object->collider() && object->activeInHierarchy()) {
            colliders_.push_back(object->collider());
        }
    }
    ContactTracker& contacts = scene_->contacts();
    const std::vector<ContactTracker::Pair> began = contacts.beginContacts(colliders_);
    if (contacts.overflowed() && contacts.overflows() == 1) {
        services_.device.log("scene '" + scene_->name() + "': more than " +
                             std::to_string(ContactTracker::maxTouching) +
                             " pairs of colliders touch at once; the contacts of the rest are left out");
    }
    for (const auto& [a, b] : began) {
        for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
            for (const auto& controller : self->object().controllers()) {
                if (controller->enabled()) {
                    controller->contact(other->object());
                }
            }
        }
    }
}

Pulse Engine::drawnPulse() const {
    Pulse pulse = restingPulse();
    if (const auto& gesture = showingHand_.gesture()) {
        std::erase(pulse.items, gesture->from);
    }
    return pulse;
}

void Engine::showHand() {
    // An item let go away from its target waits to be taken again: the hand shows how at once.
    for (const SceneObject* dropped : pointers_.dragsEnded()) {
        for (const auto& c : dropped->controllers()) {
            if (c->takesDrag() && c->awaitsPickUp() && !c->placedOnce()) {
                showingHand_.showNow(services_.now);
            }
        }
    }
    // Nothing under a card is there to take.
    if (cardShowing()) {
        showingHand_.restart(services_.now);
        return;
    }
    if (const auto gesture = showingHand_.update(*scene_, services_.now); gesture && onHandShown) {
        onHandShown(*gesture);
    }
}

void Engine::runCard(double dt) {
    if (Scene* card = services_.cards.shown()) {
        cardPointers_.deliver(*card, services_.camera);
        runStarts(*card);
        runUpdates(*card);
        animate(*card, dt);
        card->scheduler().runDue(card->time(services_.now));
    }
    services_.cards.endFrame();
}

void Engine::runStarts(Scene& scene) {
    for (Controller* c : scene.controllers()) {
        if (!c->started() && c->enabled() && c->object().activeInHierarchy()) {
            c->markStarted();
            c->start();
        }
    }
}

void Engine::runUpdates(Scene& scene) {
    for (Controller* c : scene.controllers()) {
        if (c->started() && c->enabled() && c->object().activeInHierarchy()) {
            c->update();
        }
    }
}

void Engine::animate(Scene& scene, double dt) {
    for (const auto& object : scene.objects()) {
        Animator* animator = object->animator();
        ParticleSystem* particles = object->particles();
        if ((!animator && !particles) || !object->activeInHierarchy()) {
            continue;
        }
        if (animator && animator->enabled()) {
            animator->advance(dt);
        }
        if (particles) {
            particles->advance(dt);
        }
    }
}

void Engine::lookAhead() {
    const auto tell = [this](std::vector<std::string>& names, const std::function<void(const SceneDef&)>& told) {
        for (const std::string& name : std::exchange(names, {})) {
            if (!told || refused_.contains(name) || !ahead_.insert(name).second) {
                continue;
            }
            try {
                told(loader_.definition(name));
            } catch (const GameError&) {
                // Its load reports it, and refuses it, as it would have without the look ahead.
            }
        }
    };
    tell(services_.scenesAhead, onSceneAhead);
    tell(services_.cardsAhead, onCardAhead);
}

void Engine::applySceneChange() {
    if (!services_.requestedScene) {
        return;
    }
    const std::string name = *services_.requestedScene;
    services_.requestedScene.reset();
    if (refused_.contains(name)) {
        return; // refused once, refused for good: it is not read again every frame
    }
    // The new scene is made, and checked whole, while the old one still runs.
    const SceneDef* def = nullptr;
    std::unique_ptr<Scene> next;
    try {
        def = &loader_.definition(name);
        next = loader_.instantiate(*def, services_);
    } catch (const GameError& e) {
        if (!scene_ || !onSceneRefused) {
            throw;
        }
        refused_.insert(name);
        onSceneRefused(name, e.what());
        return;
    }
    services_.camera.setZ(def->cameraZ);
    pointers_.reset();
    // A scene that opens gives the child the whole rest to look before it hints.
    restingHint_.restart(services_.now);
    showingHand_.restart(services_.now);
    // The old scene goes now, and every call still pending in it with it.
    services_.touch.clear();
    scene_ = std::move(next);
    sceneDef_ = def;
    ahead_.clear();
    services_.scenesAhead.clear();
    services_.cardsAhead.clear();
    services_.audio.playMusic(def->music);
    if (onSceneLoaded) {
        onSceneLoaded(name);
    }
    for (Controller* c : scene_->controllers()) {
        c->create();
    }
}

} // namespace burger
