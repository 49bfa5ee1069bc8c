/*
 * Looks classes up by exact name; std::map keeps its elements in place, so a returned pointer
 * survives later additions.
 */
#include "platform/ControllerRegistry.hpp"

namespace burger {

const ClassInfo* ControllerRegistry::find(const std::string& name) const {
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

} // namespace burger
