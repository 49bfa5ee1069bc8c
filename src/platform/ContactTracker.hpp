#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace burger {

class Collider;

// Finds the pairs of colliders that began touching since the last check. Touching that
// goes on is not reported again; separating and touching again is.
//
// At most `maxTouching` pairs are kept touching at once: 2000 colliders on one spot are
// two million pairs, hundreds of megabytes and most of a second a frame. The pairs past
// the bound (later in the sweep) are left out until fewer touch, and `overflowed` says so.
class ContactTracker {
public:
    using Pair = std::pair<Collider*, Collider*>;

    // Far above a real scene's (today's touch a few dozen pairs at most, the benchmark's
    // largest scene 115), far below what would hurt.
    static constexpr std::size_t maxTouching = 10000;

    // `colliders` are the active ones this frame, in scene order.
    std::vector<Pair> beginContacts(const std::vector<Collider*>& colliders);

    std::size_t touching() const { return touching_.size(); }
    // Whether the last check found more pairs touching than it keeps, and how many
    // checks have.
    bool overflowed() const { return overflowed_; }
    long long overflows() const { return overflows_; }

private:
    std::vector<std::uint64_t> touching_; // sorted pair keys of object orders
    std::vector<std::uint64_t> now_;
    std::vector<Pair> nowPairs_;
    bool overflowed_ = false;
    long long overflows_ = 0;
};

} // namespace burger
