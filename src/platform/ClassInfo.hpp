#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace burger {

class Controller;
class SceneObject;
class Image;
class Animator;
class ParticleSystem;
class AudioSource;

// What a reference field of a controller points at; the scene names an object and the
// field takes that object, or the component of that kind the object carries.
enum class FieldKind { Object, Image, Animator, Particles, Audio };

const char* fieldKindName(FieldKind kind);
// The same with its article, for messages: "an image", "a scene object".
std::string aFieldKind(FieldKind kind);
// Whether `object` carries what a field of `kind` needs.
bool objectHas(const SceneObject& object, FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void(Controller&, SceneObject&)> bind;
    // The object the field points at (the component's object for component fields).
    std::function<SceneObject*(const Controller&)> boundObject;
};

struct OperationInfo {
    std::string name;
    std::function<void(Controller&)> run;
    // The member function itself (`void (T::*)()`), where the operation is one, so that
    // C++ schedules it by the member rather than by its name; empty for an operation of a
    // family made from data.
    std::any member;
};

// A controller class as scenes and scripts see it: its name, how to make one, its
// reference fields and the operations that buttons and scheduled calls may name.
class ClassInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Controller>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* findField(const std::string& field) const;
    // Index into `operations`, or -1.
    long findOperation(const std::string& operation) const;
};

} // namespace burger
