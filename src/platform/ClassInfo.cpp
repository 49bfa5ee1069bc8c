/*
 * Words field kinds for messages, tells whether an object carries what a kind needs, and finds a
 * class's fields and operations by exact name.
 */
#include "platform/ClassInfo.hpp"

#include "platform/SceneObject.hpp"

#include <string_view>

namespace burger {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Object: return "scene object";
    case FieldKind::Image: return "image";
    case FieldKind::Animator: return "animator";
    case FieldKind::Particles: return "particle system";
    case FieldKind::Audio: return "audio source";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "?";
}

std::string aFieldKind(FieldKind kind) {
    const std::string name = fieldKindName(kind);
    // Goes by the first letter: "image" gives "an image". front() needs a name that is not empty.
    const bool vowel = std::string_view("aeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

bool objectHas(const SceneObject& object, FieldKind kind) {
    switch (kind) {
    case FieldKind::Object: return true;
    case FieldKind::Image: return object.image() != nullptr;
    case FieldKind::Animator: return object.animator() != nullptr;
    case FieldKind::Particles: return object.particles() != nullptr;
    case FieldKind::Audio: return object.audio() != nullptr;
    }
    return false;
}

const FieldInfo* ClassInfo::findField(const std::string& field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

// The first match wins, so a later operation of the same name cannot be reached by name. The index
// holds only while `operations` keeps its order.
long ClassInfo::findOperation(const std::string& operation) const {
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (operations[i].name == operation) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

} // namespace burger
