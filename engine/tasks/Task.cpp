/*
 * Holds the outcome of a task and wakes the coroutines waiting for it. StoreError records without
 * waking, Publish wakes, and TrySetError does both; a coroutine's promise calls the two
 * separately. A fault that was neither read nor forgotten is logged by the destructor.
 */
#include "engine/tasks/Task.h"

#include <algorithm>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/util/Log.h"

namespace Engine::detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    if (status_ == TaskStatus::Faulted && !observed_)
        Log::Error("Unobserved task error: " + Describe(error_));
}

void TaskStateBase::StoreError(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, and IsCancellation rethrows straight away.
    if (!error) error = std::make_exception_ptr(std::invalid_argument("null task error"));
    status_ = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    error_ = std::move(error);
}

bool TaskStateBase::TrySetError(std::exception_ptr error) {
    if (IsCompleted()) return false;
    StoreError(std::move(error));
    Publish();
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    return TrySetError(std::make_exception_ptr(OperationCanceledException()));
}

void TaskStateBase::Publish() {
    if (forgotten_) Report();
    // One at a time from the live list: a resumed coroutine may still detach a later waiter.
    while (!waiters_.empty()) {
        WaitNode* node = waiters_.front();
        // Unlinked before Resume, because the resumed coroutine may run to its end and free the
        // frame that holds node.
        waiters_.erase(waiters_.begin());
        node->Resume();
    }
}

void TaskStateBase::RemoveWaiter(WaitNode& node) {
    std::erase(waiters_, &node);
}

void TaskStateBase::RethrowIfFailed() {
    // The caller gets the error itself, so the destructor need not log it.
    observed_ = true;
    if (!IsCompleted()) throw std::logic_error("the task has not finished");
    if (error_) std::rethrow_exception(error_);
}

void TaskStateBase::Forget() {
    if (forgotten_) return;
    forgotten_ = true;
    observed_ = true;
    // A finished task is reported here, a pending one later by Publish; the forgotten_ check keeps
    // a second call from reporting again.
    if (IsCompleted()) Report();
}

void TaskStateBase::Report() const {
    if (status_ == TaskStatus::Faulted)
        Log::Error("Unhandled error in a flow: " + Describe(error_));
    else if (status_ == TaskStatus::Canceled)
        Log::Debug("Flow canceled: " + Describe(error_));
}

CompletionAwaiter::CompletionAwaiter(std::shared_ptr<TaskStateBase> state)
    : state_(std::move(state)) {
    if (!state_) throw std::logic_error("awaiting an empty task");
}

bool CompletionAwaiter::await_suspend(coro::coroutine_handle<> handle) {
    // On false the coroutine carries on at once, so its node must not be left in the waiter list.
    if (!Suspend(handle, CurrentScheduler(), false)) return false;
    state_->AddWaiter(*this);
    return true;
}

}  // namespace Engine::detail
