#include "RandomPlayer.hpp"

#include "platform/Components.hpp"
#include "platform/Controller.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

#include <cstdio>

namespace burger {

namespace {

std::string at(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

bool draggable(const SceneObject& o) {
    for (const auto& c : o.controllers()) {
        if (c->enabled() && c->takesDrag()) return true;
    }
    return false;
}

} // namespace

std::string RandomPlayer::seconds(double lo, double hi) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", lo + (hi - lo) * unit());
    return text;
}

// Anywhere on the 960 x 640 world, a little beyond its edges too.
Vec2 RandomPlayer::somewhere() {
    return {static_cast<float>(-40 + 1040 * unit()), static_cast<float>(-40 + 720 * unit())};
}

// A point inside a reachable object's collider (a draggable one's, if asked and there is
// one), or anywhere when nothing can be reached.
Vec2 RandomPlayer::target(const Scene& scene, bool draggableOnly) {
    std::vector<const Collider*> reachable;
    for (const auto& o : scene.objects()) {
        if (o->collider() && o->activeInHierarchy() && (!draggableOnly || draggable(*o))) {
            reachable.push_back(o->collider());
        }
    }
    if (reachable.empty()) return draggableOnly ? target(scene, false) : somewhere();
    const Collider::Bounds b = reachable[below(reachable.size())]->worldBounds();
    const float u = static_cast<float>(unit() - 0.5);
    const float v = static_cast<float>(unit() - 0.5);
    const float ry = b.shape == Collider::Shape::Circle ? b.half.x : b.half.y;
    return {b.centre.x + u * b.half.x, b.centre.y + v * ry};
}

std::vector<std::string> RandomPlayer::nextTurn(const Scene& scene) {
    const std::uint64_t roll = below(100);
    if (roll < 45) {
        return {"press " + at(target(scene, false)), "release"};
    }
    if (roll < 75) {
        // A drag of an item to a place it might belong, one step a frame.
        const Vec2 from = target(scene, true);
        const Vec2 to = below(4) == 0 ? somewhere() : target(scene, false);
        std::vector<std::string> lines{"press " + at(from)};
        const std::uint64_t steps = 1 + below(40);
        for (std::uint64_t i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            lines.push_back("move " + at(from + (to - from) * f));
        }
        lines.push_back("release");
        return lines;
    }
    if (roll < 82) return {"press " + at(somewhere()), "release"};
    if (roll < 86) return {"key back tap"};
    if (roll < 88) {
        // A quick double tap on one spot, as children do.
        const std::string p = "press " + at(target(scene, false));
        return {p, "release", p, "release"};
    }
    return {"wait " + seconds(0, roll < 97 ? 1.5 : 6)};
}

} // namespace burger
