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
class WorkerThreads : public TaskRunner {
public:
    explicit WorkerThreads(unsigned threads);
    ~WorkerThreads() override;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void post(std::function<void()> task) override;

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace burger
