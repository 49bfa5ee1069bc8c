#include "flow/SegmentRing.hpp"

#include "platform/GameError.hpp"
#include "platform/SceneObject.hpp"

#include <cmath>
#include <string>

namespace burger {

void SegmentRing::check(const SceneObject* ring, const char* field) {
    auto fail = [&](const std::string& problem) { throw GameError(std::string("field '") + field + "': " + problem); };
    if (!ring) fail("needs a ring of segments, and it is not set");
    if (ring->children().empty()) fail("'" + ring->name() + "' needs its segments as children");
    for (const SceneObject* segment : ring->children()) {
        if (!segment->image()) fail("segment '" + segment->name() + "' of '" + ring->name() + "' has no picture");
    }
}

void SegmentRing::show(SceneObject& ring, double part) {
    const auto& segments = ring.children();
    // A segment shows once its part has begun: a ring just begun shows one, a full ring all.
    const auto shown = static_cast<std::size_t>(std::ceil(part * static_cast<double>(segments.size())));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i]->setActive(i < shown);
    }
}

} // namespace burger
