#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace burger {

class Collider;

// Finds the pairs of colliders that began touching since the last check. Touching that
// goes on is not reported again; separating and touching again is.
class ContactTracker {
public:
    using Pair = std::pair<Collider*, Collider*>;

    // `colliders` are the active ones this frame, in scene order.
    std::vector<Pair> beginContacts(const std::vector<Collider*>& colliders);

    std::size_t touching() const { return touching_.size(); }

private:
    std::vector<std::uint64_t> touching_; // sorted pair keys of object orders
    std::vector<std::uint64_t> now_;
    std::vector<Pair> nowPairs_;
};

} // namespace burger
