#pragma once

#include "backend/TaskRunner.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace burger {

// A few threads taking tasks in the order they were posted. Tasks not yet begun when
// it goes are dropped (what they would have made is made again when next needed); the
// ones running are waited for.
//
// The threads start with the first task, not before: a process that has had a thread
// while the window's OpenGL driver is loaded pays for it again at its exit (about 8 ms
// with Mesa's software driver), so a start whose art is all cached starts none before
// its first frame.
class WorkerThreads : public TaskRunner {
public:
    explicit WorkerThreads(unsigned threads);
    ~WorkerThreads() override;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void post(std::function<void()> task) override;

    // How many threads run so far: none until the first task.
    std::size_t started() const;

private:
    void work();

    const unsigned count_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace burger
