/*
 * Runs posted work in one of two ways. WorkerThreads shares one queue, guarded by a mutex, among
 * threads that sleep until a task or the end comes; FrameTasks keeps its queue for the drawing
 * thread, which empties it a slice at a time. makeTaskRunner() picks between them when the program
 * is built.
 */
#include "backend/WorkerThreads.hpp"

#include <algorithm>

namespace burger {

WorkerThreads::WorkerThreads(unsigned threads) : count_(std::max(1u, threads)) {}

WorkerThreads::~WorkerThreads() {
    {
        // The flag changes under the lock, so a worker about to sleep cannot miss it and leave
        // join() waiting for ever.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

void WorkerThreads::post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Still under the lock, so two first posts cannot both start the threads; a new thread
        // waits for the lock before it looks at the queue.
        if (threads_.empty()) {
            for (unsigned i = 0; i < count_; ++i) {
                threads_.emplace_back([this] { work(); });
            }
        }
    }
    wake_.notify_one();
}

std::size_t WorkerThreads::started() const {
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

void WorkerThreads::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Run with the lock released, so other workers can take tasks meanwhile and a task may
        // itself post.
        task();
    }
}

bool FrameTasks::runOneWaiting() {
    if (waiting_.empty()) {
        return false;
    }
    // Off the queue first: a task may post more.
    std::function<void()> task = std::move(waiting_.front());
    waiting_.pop_front();
    task();
    return true;
}

void FrameTasks::betweenFrames() {
    const auto until = std::chrono::steady_clock::now() + sliceAfterFrame;
    // The clock is read after a task, not before: one of 10 ms overruns the 4 ms slice and is the
    // last of this frame.
    while (runOneWaiting() && std::chrono::steady_clock::now() < until) {
    }
}

std::unique_ptr<TaskRunner> makeTaskRunner([[maybe_unused]] unsigned workers) {
#if defined(__EMSCRIPTEN__)
    return std::make_unique<FrameTasks>();
#else
    // hardware_concurrency() may answer 0; the floor of 2 keeps `cores - 1` at 1 or more. With 8
    // cores and 4 workers asked for, 4 run; with 2 cores, 1.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    return std::make_unique<WorkerThreads>(std::min(workers, cores - 1));
#endif
}

} // namespace burger
