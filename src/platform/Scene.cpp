/*
 * Creates and owns the scene's objects, numbered from 0 in creation order, and looks up objects
 * and controllers.
 */
#include "platform/Scene.hpp"

#include "platform/Controller.hpp"

namespace burger {

Scene::Scene(std::string name) : name_(std::move(name)), root_("", -1) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(const std::string& name, SceneObject& parent) {
    objects_.push_back(std::make_unique<SceneObject>(name, static_cast<int>(objects_.size())));
    SceneObject& object = *objects_.back();
    parent.addChild(object);
    // With a repeated name, find() returns the object created last.
    byName_[name] = &object;
    return object;
}

SceneObject* Scene::find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Controller* Scene::findController(const std::string& className, int index) const {
    for (Controller* c : controllers_) {
        // The index counts down only on a class match, because && skips it otherwise.
        if (c->className() == className && index-- == 0) {
            return c;
        }
    }
    return nullptr;
}

} // namespace burger
