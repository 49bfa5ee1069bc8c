#pragma once

#include "platform/ClassInfo.hpp"
#include "platform/Controller.hpp"
#include "platform/SceneObject.hpp"

#include <functional>
#include <map>
#include <type_traits>
#include <string>

namespace burger {

// Describes one controller class: each class lists its fields and operations once,
// in a static `describe(ClassBuilder<T>&)`.
template <class T>
class ClassBuilder {
public:
    using Class = T;

    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    void field(std::string name, SceneObject* T::*member) {
        add(std::move(name), FieldKind::Object, member, [](SceneObject& o) { return &o; });
    }
    void field(std::string name, Image* T::*member) {
        add(std::move(name), FieldKind::Image, member, [](SceneObject& o) { return o.image(); });
    }
    void field(std::string name, Animator* T::*member) {
        add(std::move(name), FieldKind::Animator, member, [](SceneObject& o) { return o.animator(); });
    }
    void field(std::string name, ParticleSystem* T::*member) {
        add(std::move(name), FieldKind::Particles, member, [](SceneObject& o) { return o.particles(); });
    }
    void field(std::string name, AudioSource* T::*member) {
        add(std::move(name), FieldKind::Audio, member, [](SceneObject& o) { return o.audio(); });
    }

    // An operation of the class: a member function, or a callable for a family of
    // operations that differ only by data (one per route, say).
    template <class Fn>
        requires std::is_invocable_v<Fn, T&>
    void operation(std::string name, Fn fn) {
        std::any member;
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            member = fn;
        }
        info_.operations.push_back(
            {std::move(name), [fn](Controller& c) { std::invoke(fn, static_cast<T&>(c)); }, std::move(member)});
    }

private:
    template <class P, class Get>
    void add(std::string name, FieldKind kind, P* T::*member, Get get) {
        info_.fields.push_back({std::move(name), kind,
                                [member, get](Controller& c, SceneObject& o) { static_cast<T&>(c).*member = get(o); },
                                [member](const Controller& c) -> SceneObject* {
                                    P* p = static_cast<const T&>(c).*member;
                                    if constexpr (std::is_same_v<P, SceneObject>) {
                                        return p;
                                    } else {
                                        return p ? &p->object() : nullptr;
                                    }
                                }});
    }

    ClassInfo& info_;
};

// A field or an operation under the name of its member, which scenes, buttons and play
// scripts use: `BURGER_FIELD(c, jug2)` is `c.field("jug2", &jugdrag::jug2)`, the name spelled once.
#define BURGER_FIELD(builder, member) \
    (builder).field(#member, &std::remove_reference_t<decltype(builder)>::Class::member)
#define BURGER_OPERATION(builder, member) \
    (builder).operation(#member, &std::remove_reference_t<decltype(builder)>::Class::member)

// Every controller class the scenes may attach, by class name.
class ControllerRegistry {
public:
    template <class T>
    void add(const std::string& name) {
        ClassInfo& info = classes_[name];
        info.name = name;
        info.create = [] { return std::make_unique<T>(); };
        ClassBuilder<T> builder(info);
        T::describe(builder);
    }

    const ClassInfo* find(const std::string& name) const;
    const std::map<std::string, ClassInfo>& classes() const { return classes_; }

private:
    std::map<std::string, ClassInfo> classes_;
};

} // namespace burger
