/*
 * Keeps suspended coroutines in two lists: polled ones, asked on every Tick, and parked ones, held
 * only so that Shutdown can cancel them. A node enters a list through Suspend and leaves it
 * through Resume or its destructor, while Compact closes the gaps between passes and renumbers the
 * slots.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tasks/Cancellation.h"

namespace Engine {
namespace detail {

WaitNode::~WaitNode() {
    // A frame destroyed while suspended must leave its list, or a later pass would follow a
    // dangling pointer.
    if (suspended_ && scheduler_) scheduler_->Remove(*this);
}

bool WaitNode::Suspend(coro::coroutine_handle<> handle, TaskScheduler* scheduler, bool polled) {
    if (scheduler && scheduler->closed_) {
        canceled_ = true;
        return false;
    }
    handle_ = handle;
    suspended_ = true;
    if (scheduler) scheduler->Add(*this, polled);
    return true;
}

void WaitNode::Resume() {
    if (!suspended_) return;
    // Cleared before resuming, because the coroutine may finish and destroy this node: no member
    // may be touched after resume().
    suspended_ = false;
    if (scheduler_) scheduler_->Remove(*this);
    handle_.resume();
}

void WaitNode::Cancel() {
    if (!suspended_) return;
    Detach();
    // Set before Resume, since await_resume runs inside it and must already see the cancellation.
    canceled_ = true;
    Resume();
}

void WaitNode::ThrowIfEnded() {
    if (canceled_) throw OperationCanceledException();
    if (error_) std::rethrow_exception(error_);
}

TaskScheduler* CurrentScheduler() {
    return World::HasCurrent() ? &World::Current().Tasks() : nullptr;
}

}  // namespace detail

TaskScheduler::TaskScheduler(World& world) : world_(world) {}

TaskScheduler::~TaskScheduler() {
    Shutdown();
}

void TaskScheduler::Add(detail::WaitNode& node, bool polled) {
    auto& list = polled ? polled_ : parked_;
    node.scheduler_ = this;
    node.polled_ = polled;
    node.slot_ = list.size();
    list.push_back(&node);
    ++live_;
}

void TaskScheduler::Remove(detail::WaitNode& node) {
    auto& list = node.polled_ ? polled_ : parked_;
    list[node.slot_] = nullptr;
    node.scheduler_ = nullptr;
    dirty_ = true;
    --live_;
}

void TaskScheduler::Compact() {
    if (!dirty_) return;
    for (auto* list : {&polled_, &parked_}) {
        std::erase(*list, nullptr);
        for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->slot_ = i;
    }
    dirty_ = false;
}

void TaskScheduler::Tick() {
    if (closed_ || ticking_) return;
    Compact();
    ticking_ = true;
    const Time& time = world_.GetTime();
    // Fixed up front: with 3 nodes, a wait begun during the pass gets slot 3 and is not asked yet.
    const std::size_t count = polled_.size();
    // Resumed coroutines may start, end or cancel waits: only the slots change meanwhile.
    for (std::size_t i = 0; i < count && i < polled_.size(); ++i) {
        detail::WaitNode* node = polled_[i];
        if (!node) continue;
        bool over = false;
        try {
            over = node->Poll(time);
        } catch (...) {
            // Kept for ThrowIfEnded, so a throwing Poll ends its own coroutine's wait and the
            // other nodes still get their turn.
            node->error_ = std::current_exception();
            over = true;
        }
        if (over) node->Resume();
    }
    ticking_ = false;
    Compact();
}

void TaskScheduler::Shutdown() {
    if (closed_) return;
    closed_ = true;
    // Frame-based waits first: unwinding them ends the tasks that parked waits are on. A
    // closed scheduler takes no new waits, so one pass over each list reaches every node.
    for (auto* list : {&polled_, &parked_})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (detail::WaitNode* node = (*list)[i]) node->Cancel();
    // Within a Tick the lists must stay as they are; the Compact at its end drops the nulls.
    if (!ticking_) {
        polled_.clear();
        parked_.clear();
        dirty_ = false;
    }
}

}  // namespace Engine
