/*
 * Ties a controller to its scene, class description and services, and turns operation names into
 * calls. bind() must come first, since the other methods work through the pointers it stores. A
 * name is resolved to an index into the class's operations, and immediate and scheduled calls
 * alike go by that index. Scene changes and preparations are only noted in the services here.
 * Unknown operations and unfit fields end in a GameError that names them.
 */
#include "platform/Controller.hpp"

#include "platform/Components.hpp"
#include "platform/GameError.hpp"
#include "platform/GameServices.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace burger {

// Stores addresses only, so all four must outlive the controller's use of them.
void Controller::bind(SceneObject& object, Scene& scene, const ClassInfo& info, GameServices& services) {
    object_ = &object;
    scene_ = &scene;
    class_ = &info;
    services_ = &services;
}

std::size_t Controller::operationIndex(std::string_view operation) const {
    const long index = class_->findOperation(std::string(operation));
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0) {
        throw GameError("scene '" + scene_->name() + "': object '" + object_->name() + "': class '" + class_->name +
                        "' has no operation '" + std::string(operation) + "'");
    }
    return static_cast<std::size_t>(index);
}

void Controller::run(std::string_view operation) { runOperation(operationIndex(operation)); }

void Controller::runOperation(std::size_t index) { class_->operations.at(index).run(*this); }

GameError Controller::undescribedOperation() const {
    return GameError("class '" + class_->name + "': a call is scheduled for an operation the class does not describe");
}

// Resolves the name now, so an unknown one throws at the scheduling call and not when the call
// falls due.
void Controller::scheduleNamed(std::string_view operation, double delay) {
    scheduleOperation(operationIndex(operation), delay);
}

void Controller::scheduleOperation(std::size_t operation, double delay) {
    // The scheduler takes a due time, not a delay: asked at 12 with a delay of 0.5, the call is
    // due at 12.5.
    scene_->scheduler().schedule(*this, operation, time() + delay);
}

void Controller::scheduleRepeatingOperation(std::size_t operation, double delay, double period) {
    if (period <= 0) {
        throw GameError("class '" + class_->name + "': repeating call '" + class_->operations.at(operation).name +
                        "' needs a period above 0");
    }
    scene_->scheduler().scheduleRepeating(*this, operation, time() + delay, period);
}

// A later request replaces an earlier one still noted, whereas the prepare calls below add to
// their lists.
void Controller::loadScene(std::string_view name) { services_->requestedScene = std::string(name); }

void Controller::prepareScene(std::string_view name) { services_->scenesAhead.emplace_back(name); }
void Controller::prepareCard(std::string_view name) { services_->cardsAhead.emplace_back(name); }

void Controller::require(const SceneObject* object, FieldKind kind, const char* field) const {
    // The null test comes first because objectHas takes a reference; the message then tells an
    // unset field from an object lacking the component.
    if (!object || !objectHas(*object, kind)) {
        throw GameError(std::string("field '") + field + "': needs an object with " + aFieldKind(kind) +
                        (object ? ", and '" + object->name() + "' has none" : ", and it is not set"));
    }
}

Controller& Controller::requireController(const SceneObject* object, std::string_view className,
                                          const char* field) const {
    if (object) {
        for (const auto& c : object->controllers()) {
            if (c->className() == className) {
                return *c;
            }
        }
    }
    throw GameError(std::string("field '") + field + "': needs an object carrying a '" + std::string(className) +
                    "' controller, and " + (object ? "'" + object->name() + "' carries none" : "it is not set"));
}

// Matches the target by identity, so a button running a like-named operation of another controller
// is passed over. The first match in the scene's list is returned, null if there is none.
const SceneObject* Controller::buttonRunning(std::string_view operation) const {
    for (const auto& o : scene_->objects()) {
        const Button* b = o->button();
        if (b && &b->target() == this && b->operation() == operation) return o.get();
    }
    return nullptr;
}

// The scene's own time, derived from the game clock; due times for scheduled calls are counted in
// it.
double Controller::time() const { return scene_->time(services_->now); }
Device& Controller::device() const { return services_->device; }
AdService& Controller::ads() const { return services_->ads; }
SoundSwitch& Controller::sound() const { return services_->sound; }
TouchFeedback& Controller::touch() const { return services_->touch; }
void Controller::openAddress(const std::string& address) const { services_->gate.open(address); }
ParentalGate& Controller::gate() const { return services_->gate; }
CardLayer& Controller::cards() const { return services_->cards; }
Camera& Controller::camera() const { return services_->camera; }

} // namespace burger
