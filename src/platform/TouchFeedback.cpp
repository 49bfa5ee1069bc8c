/*
 * Keeps a short list of items gliding back to rest and turns it into draw offsets, with a sound at
 * pick-up and at let-go. The items themselves are not moved: their positions are read, and
 * wentHome and glides must be given times from the same clock.
 */
#include "platform/TouchFeedback.hpp"

#include "platform/AudioOutput.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

void TouchFeedback::pickedUp(const SceneObject& item) {
    std::erase_if(glides_, [&](const Glide& g) { return g.item == &item; });
    audio_.playFeedback(pickupSound, 1.0f);
}

void TouchFeedback::wentHome(const SceneObject& item, Vec3 from, double now) {
    // Finished glides are dropped here, since glides is const and merely skips them.
    std::erase_if(glides_, [&](const Glide& g) { return g.item == &item || now - g.start >= glideSeconds; });
    glides_.push_back({&item, from, item.position(), now});
    audio_.playFeedback(homeSound, 1.0f);
}

std::vector<DrawOffset> TouchFeedback::glides(double now) const {
    std::vector<DrawOffset> drawn;
    for (const Glide& g : glides_) {
        const double u = (now - g.start) / glideSeconds;
        const Vec3 at = g.item->position();
        const bool stillHome = std::fabs(at.x - g.home.x) < 0.01f && std::fabs(at.y - g.home.y) < 0.01f;
        if (u < 0 || u >= 1 || !stillHome) {
            continue;
        }
        // Eased in and out: it leaves the finger gently and settles softly.
        const auto left = static_cast<float>(1.0 - u * u * (3.0 - 2.0 * u));
        // Halfway, at 0.125 s, u is 0.5 and left is 1 - 0.25 * 2 = 0.5, so half the offset
        // remains.
        drawn.push_back({g.item, {(g.from.x - g.home.x) * left, (g.from.y - g.home.y) * left}});
    }
    return drawn;
}

} // namespace burger
