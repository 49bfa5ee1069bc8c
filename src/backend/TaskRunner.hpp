#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace burger {

// Work handed off the thread that draws (rasterising art, writing the art cache): done
// on worker threads where the platform has them, or on the drawing thread itself, at
// once or a few between frames, where it has not.
class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs `task` some time from now, or now. Tasks may run side by side, in any order.
    virtual void post(std::function<void()> task) = 0;
    // Where tasks wait for the drawing thread: runs one of them now, as something drawn
    // waits for what it makes; whether there was one. Elsewhere none waits for it.
    virtual bool runOneWaiting() { return false; }
    // Where tasks wait for the drawing thread: runs some of them after a frame.
    virtual void betweenFrames() {}
    // Whether tasks run between the drawing thread's frames, so that long work is better
    // posted as many short tasks: each is a frame's wait.
    virtual bool sharesFrames() const { return false; }
};

// Every task done at once on the caller's thread.
class InlineTasks : public TaskRunner {
public:
    void post(std::function<void()> task) override { task(); }
};

// Tasks kept for the drawing thread, done in the order posted a few after each frame
// (for a page with no other thread: the next scene's art is made over many frames, none
// of which waits long), and at once where something drawn waits for one.
class FrameTasks : public TaskRunner {
public:
    // About a quarter of a frame at 60 a second; at least one task runs after each frame.
    static constexpr std::chrono::milliseconds sliceAfterFrame{4};

    void post(std::function<void()> task) override { waiting_.push_back(std::move(task)); }
    bool runOneWaiting() override;
    void betweenFrames() override;
    bool sharesFrames() const override { return true; }

    std::size_t waiting() const { return waiting_.size(); }

private:
    std::deque<std::function<void()>> waiting_;
};

// The platform's own: up to `workers` worker threads where there are any, leaving the
// drawing thread a core of its own.
std::unique_ptr<TaskRunner> makeTaskRunner(unsigned workers);

} // namespace burger
