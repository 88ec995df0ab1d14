#pragma once

#include <cstddef>
#include <exception>
#include <vector>

#include "engine/tasks/Coroutine.h"

namespace Engine {

class Time;
class World;
class TaskScheduler;

namespace detail {

// A coroutine suspended on one of the engine's awaitables. The node is the awaiter itself, so
// it lives in the suspended frame; the scheduler lists every node so that Shutdown can reach
// each suspended coroutine, however it is waiting.
class WaitNode {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode();

    // Polled nodes only: true once the wait is over. Tick asks once a frame.
    virtual bool Poll(const Time& time) { return false; }

    // Both resume the coroutine at once and do nothing unless it is suspended here. Cancel
    // makes the co_await throw OperationCanceledException.
    void Resume();
    void Cancel();

protected:
    // Lets go of whatever else refers to this node before a forced end.
    virtual void Detach() {}
    // false (with canceled_ set) when the scheduler has shut down: the await must not suspend.
    // A null scheduler suspends untracked.
    bool Suspend(coro::coroutine_handle<> handle, TaskScheduler* scheduler, bool polled);
    // For await_resume: throws the cancellation or the error that ended the wait.
    void ThrowIfEnded();

    std::exception_ptr error_;
    bool canceled_ = false;

private:
    friend class Engine::TaskScheduler;
    coro::coroutine_handle<> handle_;
    TaskScheduler* scheduler_ = nullptr;
    std::size_t slot_ = 0;
    bool polled_ = false;
    bool suspended_ = false;
};

// The scheduler of World::Current(), or null when no world is alive.
TaskScheduler* CurrentScheduler();

}  // namespace detail

// Resumes the waiting coroutines of one world on its frame loop. Resumption happens inside
// Tick for frame-based waits (delays, next frame, wait-until) and inline, where the awaited
// thing completes, for everything else (task results, completion sources, cancellation).
class TaskScheduler {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Resumes the frame-based waits that are over, oldest first. A wait begun while Tick runs
    // is first looked at on the next Tick.
    void Tick();
    // Ends every waiting flow with a cancellation error (the world is going away), so each
    // frame unwinds; an await begun afterwards fails at once instead of suspending.
    void Shutdown();
    bool IsShutDown() const { return closed_; }
    // Coroutines suspended on this scheduler.
    std::size_t PendingCount() const { return live_; }
    World& GetWorld() const { return world_; }

private:
    friend class detail::WaitNode;
    void Add(detail::WaitNode& node, bool polled);
    void Remove(detail::WaitNode& node);
    void Compact();

    World& world_;
    // Removed nodes leave a null until the next compaction, so passes can index safely.
    std::vector<detail::WaitNode*> polled_;
    std::vector<detail::WaitNode*> parked_;
    std::size_t live_ = 0;
    bool dirty_ = false;
    bool ticking_ = false;
    bool closed_ = false;
};

}  // namespace Engine
