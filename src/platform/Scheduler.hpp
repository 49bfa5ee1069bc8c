#pragma once

#include <cstdint>
#include <queue>
#include <vector>

namespace burger {

class Controller;

// Calls of controllers' operations at a game time, once or repeating. Due calls run
// earliest first, ties in the order they were scheduled. A scene owns one, so its
// pending calls end with it.
class Scheduler {
public:
    void schedule(Controller& target, std::size_t operation, double due);
    void scheduleRepeating(Controller& target, std::size_t operation, double due, double period);

    // Runs every call due at `now`, including calls that the runs themselves make due.
    void runDue(double now);

    std::size_t pending() const { return queue_.size(); }

private:
    struct Call {
        double due;
        std::uint64_t sequence;
        double period; // 0: once
        Controller* target;
        std::size_t operation;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };
    std::priority_queue<Call, std::vector<Call>, Later> queue_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace burger
