#include "backend/WorkerThreads.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace burger::test {

namespace {

using namespace std::chrono_literals;

// A task that holds its worker until let go, saying when it has begun.
struct Gate {
    std::promise<void> begun;
    std::promise<void> open;
    // Initialised from open, so it must stay declared after it.
    std::shared_future<void> opened = open.get_future().share();
};

} // namespace

TEST(WorkerThreads, NoThreadRunsBeforeTheFirstTask) {
    WorkerThreads workers(3);
    EXPECT_EQ(workers.started(), 0u);
    std::promise<void> done;
    workers.post([&] { done.set_value(); });
    EXPECT_EQ(workers.started(), 3u);
    EXPECT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    workers.post([] {});
    EXPECT_EQ(workers.started(), 3u); // started once
}

TEST(WorkerThreads, EveryTaskRunsOffTheCallersThreadAndItsResultComesBack) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::future<int>> results;
    std::mutex mutex;
    std::set<std::thread::id> ranOn;
    {
        WorkerThreads workers(4);
        for (int i = 0; i < 200; ++i) {
            // A promise can only be moved; sharing it keeps the lambda copyable and the promise
            // alive until the task has run.
            auto made = std::make_shared<std::promise<int>>();
            results.push_back(made->get_future());
            workers.post([made, i, &mutex, &ranOn] {
                {
                    const std::lock_guard lock(mutex);
                    ranOn.insert(std::this_thread::get_id());
                }
                // Set after the insert, so once every future is ready the set of thread ids is
                // complete.
                made->set_value(i * i);
            });
        }
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(results[static_cast<std::size_t>(i)].wait_for(10s), std::future_status::ready) << i;
            EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
        }
    }
    EXPECT_FALSE(ranOn.contains(caller));
    EXPECT_GE(ranOn.size(), 1u);
    EXPECT_LE(ranOn.size(), 4u);
}

TEST(WorkerThreads, TasksMayPostTasks) {
    WorkerThreads workers(2);
    std::promise<int> inner;
    workers.post([&] { workers.post([&] { inner.set_value(7); }); });
    auto result = inner.get_future();
    // The wait also keeps the pool alive until the inner task has run, since stopping drops tasks
    // not yet begun.
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(result.get(), 7);
}

// Going, it waits for the tasks running and drops those not begun.
TEST(WorkerThreads, StoppingJoinsTheRunningTasksAndDropsTheWaitingOnes) {
    std::atomic<int> finished{0};
    std::atomic<int> dropped{0};
    Gate gate;
    std::thread release;
    {
        // With a single worker, the gated task holds up the five behind it.
        WorkerThreads workers(1);
        workers.post([&] {
            gate.begun.set_value();
            gate.opened.wait();
            ++finished;
        });
        for (int i = 0; i < 5; ++i) {
            workers.post([&] { ++dropped; });
        }
        // Unless the first task has begun, the stop could drop it too, and finished would stay 0.
        ASSERT_EQ(gate.begun.get_future().wait_for(10s), std::future_status::ready);
        // Let go a little after the stop has begun, so that it has to wait.
        release = std::thread([&] {
            std::this_thread::sleep_for(50ms);
            gate.open.set_value();
        });
    }
    EXPECT_EQ(finished, 1);
    // The counter goes up when a waiting task runs, so zero means that all five were dropped.
    EXPECT_EQ(dropped, 0);
    release.join();
}

TEST(InlineTasks, EachTaskRunsAtOnceOnTheCallersThread) {
    InlineTasks tasks;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    std::thread::id ranOn;
    tasks.post([&] {
        ranOn = std::this_thread::get_id();
        order.push_back(1);
        // Runs inside the outer task, so 2 lands between 1 and 3, and 4 follows once the outer
        // post returns.
        tasks.post([&] { order.push_back(2); }); // nested: also at once
        order.push_back(3);
    });
    order.push_back(4);
    EXPECT_EQ(ranOn, caller);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// Kept for the drawing thread: nothing runs when posted; after a frame, in the order
// posted, at least one however long it takes, more while the slice lasts; one waited
// for runs at once, and a task's own task joins the end of the queue.
TEST(FrameTasks, TasksWaitForTheDrawingThreadAndRunInOrderBetweenFrames) {
    FrameTasks tasks;
    std::vector<int> order;
    tasks.post([&] {
        order.push_back(1);
        std::this_thread::sleep_for(FrameTasks::sliceAfterFrame * 2); // longer than a slice
        tasks.post([&] { order.push_back(4); });
    });
    tasks.post([&] { order.push_back(2); });
    tasks.post([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(tasks.waiting(), 3u);
    tasks.betweenFrames();
    EXPECT_EQ(order, (std::vector<int>{1})); // the slice was spent on the first
    ASSERT_TRUE(tasks.runOneWaiting());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    tasks.betweenFrames();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(tasks.runOneWaiting());
    tasks.betweenFrames(); // none waiting: nothing to do
    EXPECT_EQ(tasks.waiting(), 0u);
}

TEST(TaskRunner, ThePlatformsRunnerRunsEveryTask) {
    const std::unique_ptr<TaskRunner> tasks = makeTaskRunner(2);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i) {
        auto made = std::make_shared<std::promise<int>>();
        results.push_back(made->get_future());
        tasks->post([made, i] { made->set_value(i + 1); });
    }
    int sum = 0;
    for (auto& r : results) {
        ASSERT_EQ(r.wait_for(10s), std::future_status::ready);
        sum += r.get();
    }
    EXPECT_EQ(sum, 210);
}

} // namespace burger::test
