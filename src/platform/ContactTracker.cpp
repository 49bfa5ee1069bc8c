#include "platform/ContactTracker.hpp"

#include "platform/Components.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <numeric>

namespace burger {

namespace {
std::uint64_t key(const Collider& a, const Collider& b) {
    const auto x = static_cast<std::uint32_t>(a.object().order());
    const auto y = static_cast<std::uint32_t>(b.object().order());
    return x < y ? (std::uint64_t{x} << 32) | y : (std::uint64_t{y} << 32) | x;
}
} // namespace

std::vector<ContactTracker::Pair> ContactTracker::beginContacts(const std::vector<Collider*>& colliders) {
    // Sweep and prune along x: sort by left edge, compare each box only with those whose
    // x range it can still reach.
    std::vector<Collider::Bounds> bounds;
    bounds.reserve(colliders.size());
    for (const Collider* c : colliders) {
        bounds.push_back(c->worldBounds());
    }
    std::vector<std::size_t> order(colliders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return bounds[i].centre.x - bounds[i].half.x < bounds[j].centre.x - bounds[j].half.x;
    });

    now_.clear();
    nowPairs_.clear();
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t i = order[n];
        const float right = bounds[i].centre.x + bounds[i].half.x;
        for (std::size_t m = n + 1; m < order.size(); ++m) {
            const std::size_t j = order[m];
            if (bounds[j].centre.x - bounds[j].half.x > right) {
                break;
            }
            if (Collider::overlap(bounds[i], bounds[j])) {
                now_.push_back(key(*colliders[i], *colliders[j]));
                const bool firstIsEarlier = colliders[i]->object().order() < colliders[j]->object().order();
                nowPairs_.push_back(firstIsEarlier ? Pair{colliders[i], colliders[j]} : Pair{colliders[j], colliders[i]});
            }
        }
    }

    std::vector<std::size_t> byKey(now_.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::sort(byKey.begin(), byKey.end(), [&](std::size_t i, std::size_t j) { return now_[i] < now_[j]; });

    std::vector<Pair> began;
    std::vector<std::uint64_t> sortedNow;
    sortedNow.reserve(now_.size());
    for (std::size_t i : byKey) {
        sortedNow.push_back(now_[i]);
        if (!std::binary_search(touching_.begin(), touching_.end(), now_[i])) {
            began.push_back(nowPairs_[i]);
        }
    }
    touching_ = std::move(sortedNow);
    return began;
}

} // namespace burger
