#pragma once

#include <functional>
#include <memory>

namespace burger {

// Work handed off the thread that draws (rasterising art, writing the art cache): done
// on worker threads where the platform has them, or at once, in line, where it has not.
class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs `task` some time from now, or now. Tasks may run side by side, in any order.
    virtual void post(std::function<void()> task) = 0;
};

// Every task done at once on the caller's thread.
class InlineTasks : public TaskRunner {
public:
    void post(std::function<void()> task) override { task(); }
};

// The platform's own: up to `workers` worker threads where there are any, leaving the
// drawing thread a core of its own.
std::unique_ptr<TaskRunner> makeTaskRunner(unsigned workers);

} // namespace burger
