#include "platform/ContactTracker.hpp"

#include "platform/Components.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>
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
    // Sweep and prune along x within horizontal bands twice as tall as the average box:
    // a box is compared only with the boxes of its bands whose x range it can still
    // reach. One sweep of the whole scene would compare it with every box of its column,
    // which for boxes spread over an area grows faster than their number.
    std::vector<Collider::Bounds> bounds;
    bounds.reserve(colliders.size());
    double heights = 0;
    for (const Collider* c : colliders) {
        bounds.push_back(c->worldBounds());
        heights += 2 * std::fabs(bounds.back().half.y);
    }
    const double bandHeight = std::max(2 * heights / static_cast<double>(std::max<std::size_t>(colliders.size(), 1)), 1e-3);
    auto band = [bandHeight](float y) {
        const double b = std::floor(y / bandHeight);
        return b > -1e15 && b < 1e15 ? static_cast<std::int64_t>(b) : std::int64_t{0};
    };
    auto left = [&](std::size_t i) { return bounds[i].centre.x - std::fabs(bounds[i].half.x); };
    auto lowY = [&](std::size_t i) { return bounds[i].centre.y - std::fabs(bounds[i].half.y); };
    // A box has an entry in every band it reaches: with bands twice the average height,
    // at most two and a half entries a box on average, however the heights are spread.
    struct Entry {
        std::int64_t band;
        float left;
        std::size_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size() * 2);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const std::int64_t last = band(bounds[i].centre.y + std::fabs(bounds[i].half.y));
        for (std::int64_t b = band(lowY(i)); b <= last; ++b) {
            entries.push_back({b, left(i), i});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& p, const Entry& q) {
        return p.band != q.band ? p.band < q.band : p.left < q.left;
    });

    now_.clear();
    nowPairs_.clear();
    overflowed_ = false;
    for (std::size_t n = 0; n < entries.size() && !overflowed_; ++n) {
        const std::size_t i = entries[n].index;
        const float right = bounds[i].centre.x + std::fabs(bounds[i].half.x);
        for (std::size_t m = n + 1; m < entries.size() && entries[m].band == entries[n].band; ++m) {
            if (entries[m].left > right) {
                break;
            }
            const std::size_t j = entries[m].index;
            // Boxes that share several bands meet in each; a pair counts in the band of
            // the greater of their low y edges, which both reach when they overlap.
            if (band(std::max(lowY(i), lowY(j))) == entries[n].band && Collider::overlap(bounds[i], bounds[j])) {
                if (now_.size() == maxTouching) {
                    overflowed_ = true;
                    ++overflows_;
                    break;
                }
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
