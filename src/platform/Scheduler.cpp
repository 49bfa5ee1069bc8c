#include "platform/Scheduler.hpp"

#include "platform/Controller.hpp"

namespace burger {

namespace {
// Game time is a sum of frame steps; a call due "now" must not slip a frame on rounding.
constexpr double tolerance = 1e-6;
} // namespace

void Scheduler::schedule(Controller& target, std::size_t operation, double due) {
    queue_.push({due, nextSequence_++, 0.0, &target, operation});
}

void Scheduler::scheduleRepeating(Controller& target, std::size_t operation, double due, double period) {
    queue_.push({due, nextSequence_++, period, &target, operation});
}

void Scheduler::runDue(double now) {
    while (!queue_.empty() && queue_.top().due <= now + tolerance) {
        Call call = queue_.top();
        queue_.pop();
        if (call.period > 0) {
            queue_.push({call.due + call.period, nextSequence_++, call.period, call.target, call.operation});
        }
        call.target->runOperation(call.operation);
    }
}

} // namespace burger
