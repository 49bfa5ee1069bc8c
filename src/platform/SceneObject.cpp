/*
 * Works out an object's place and whether it is active by walking up its parents at each call.
 * Nothing is cached, so a change to a parent shows in its children at once. addChild sets both
 * sides of the parent link, which these walks and bringToFront rely on.
 */
#include "platform/SceneObject.hpp"

#include "platform/Celebration.hpp"
#include "platform/Controller.hpp"

#include <algorithm>

namespace burger {

SceneObject::SceneObject(std::string name, int order) : name_(std::move(name)), order_(order) {}

// Defined here because deleting a Celebration or a Controller needs its full type, which the
// header only declares.
SceneObject::~SceneObject() = default;

void SceneObject::setCelebration(std::unique_ptr<Celebration> c) { celebration_ = std::move(c); }

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

Affine SceneObject::localTransform() const {
    return Affine::compose({local_.x, local_.y}, rotation_, scale_);
}

Affine SceneObject::worldTransform() const {
    const Affine local = localTransform();
    return parent_ ? parent_->worldTransform() * local : local;
}

Vec3 SceneObject::position() const {
    if (!parent_) {
        return local_;
    }
    const Vec2 p = parent_->worldTransform().apply({local_.x, local_.y});
    // Depth only adds up along the parents; their rotation and scale leave it alone.
    return {p.x, p.y, parent_->position().z + local_.z};
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) {
        local_ = world;
        return;
    }
    const Vec2 p = parent_->worldTransform().inverse().apply({world.x, world.y});
    local_ = {p.x, p.y, world.z - parent_->position().z};
}

void SceneObject::addChild(SceneObject& child) {
    child.parent_ = this;
    children_.push_back(&child);
}

void SceneObject::bringToFront() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    // Moves this one to the end and keeps the others' order: bringing B forward turns A, B, C into
    // A, C, B.
    std::rotate(it, it + 1, siblings.end());
}

Controller& SceneObject::addController(std::unique_ptr<Controller> controller) {
    controllers_.push_back(std::move(controller));
    return *controllers_.back();
}

} // namespace burger
