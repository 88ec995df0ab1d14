#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/TaskScheduler.h"

// Coroutines of the engine. Ownership: a coroutine frame belongs to the running coroutine
// alone and is freed when the body finishes (the final suspend does not suspend); the result
// lives in a shared state held by the promise, by every Task copy, by completion sources and
// by awaiters. So a Task may be dropped while its coroutine runs, and no frame is ever
// destroyed from outside. Every suspension goes through the scheduler (see WaitNode), which
// is how the world unwinds the coroutines still waiting when it goes away.
//
// Coroutine lambdas: the captures live in the lambda object, not in the frame. Pass what a
// coroutine needs as parameters (they are copied into the frame) unless the lambda outlives it.

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;
class Flow;

namespace detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // An error nobody awaited, read or forgot is logged here rather than lost.
    ~TaskStateBase();

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    std::exception_ptr Error() {
        observed_ = true;
        return error_;
    }

    // Finishes with error (Canceled for an OperationCanceledException) and resumes the
    // awaiters; false if already finished.
    bool TrySetError(std::exception_ptr error);
    bool TrySetCanceled();
    // The promise's way: record now, Publish once the body's locals are gone.
    void StoreError(std::exception_ptr error);
    void MarkSucceeded() { status_ = TaskStatus::Succeeded; }
    // Resumes the awaiting coroutines inline, in the order they began waiting.
    void Publish();

    void AddWaiter(WaitNode& node) { waiters_.push_back(&node); }
    void RemoveWaiter(WaitNode& node);
    // Throws the error of a failed task, or std::logic_error while pending.
    void RethrowIfFailed();
    // From now on the outcome is logged: an error at error level, a cancellation at debug.
    void Forget();

private:
    void Report() const;

    std::vector<WaitNode*> waiters_;
    std::exception_ptr error_;
    TaskStatus status_ = TaskStatus::Pending;
    bool observed_ = false;
    bool forgotten_ = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        value_.emplace(std::forward<U>(value));
        MarkSucceeded();
    }
    template <class U>
    bool TrySetValue(U&& value) {
        if (IsCompleted()) return false;
        StoreValue(std::forward<U>(value));
        Publish();
        return true;
    }
    T& Value() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void StoreValue() { MarkSucceeded(); }
    bool TrySetValue() {
        if (IsCompleted()) return false;
        StoreValue();
        Publish();
        return true;
    }
    void Value() { RethrowIfFailed(); }
};

// Waits for a state to finish; tracked by the current world's scheduler.
class CompletionAwaiter : public WaitNode {
public:
    explicit CompletionAwaiter(std::shared_ptr<TaskStateBase> state);
    bool await_ready() const noexcept { return state_->IsCompleted(); }
    bool await_suspend(coro::coroutine_handle<> handle);
    void await_resume() { ThrowIfEnded(); }

protected:
    void Detach() override { state_->RemoveWaiter(*this); }
    std::shared_ptr<TaskStateBase> state_;
};

// co_await on a Task: the result (moved out when the Task was an rvalue) or its error.
template <class T, bool MoveResult>
class TaskAwaiter : public CompletionAwaiter {
public:
    using CompletionAwaiter::CompletionAwaiter;
    T await_resume() {
        ThrowIfEnded();
        auto& state = static_cast<TaskState<T>&>(*state_);
        if constexpr (std::is_void_v<T>)
            state.Value();
        else if constexpr (MoveResult)
            return std::move(state.Value());
        else
            return state.Value();
    }
};

template <class T>
class TaskPromiseBase {
public:
    Task<T> get_return_object();
    // Eager: the body runs synchronously up to its first suspension.
    coro::suspend_never initial_suspend() noexcept { return {}; }
    // The body's locals are gone by now; the frame frees itself after the awaiters resumed.
    coro::suspend_never final_suspend() noexcept {
        state_->Publish();
        return {};
    }
    void unhandled_exception() noexcept { state_->StoreError(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U = T>
    void return_value(U&& value) {
        this->state_->StoreValue(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->StoreValue(); }
};

struct TaskAccess {
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
};

}  // namespace detail

// The result of a coroutine, or of a TaskCompletionSource: copies share one outcome. Awaiting
// gives the result or rethrows the error; a task may also be polled, or left running (an
// error nobody looks at is logged when the last copy goes).
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultRef = std::conditional_t<std::is_void_v<T>, void,
                                         std::add_lvalue_reference_t<std::add_const_t<T>>>;

    // An empty task: awaiting it or reading its result throws std::logic_error.
    Task() = default;

    template <class U = T>
    requires(!std::is_void_v<T>) static Task FromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->StoreValue(std::forward<U>(value));
        return Task(std::move(state));
    }
    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->StoreValue();
        return Task(std::move(state));
    }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The result of a finished task; rethrows its error, throws std::logic_error while pending.
    ResultRef Result() const {
        if constexpr (std::is_void_v<T>)
            Checked().Value();
        else
            return Checked().Value();
    }
    // The error of a failed or canceled task, else null.
    std::exception_ptr Error() const { return state_ ? state_->Error() : nullptr; }
    // Lets the task run on its own: an error is logged with its message when it ends it, a
    // cancellation only at debug level.
    void Forget() const {
        if (state_) state_->Forget();
    }

    auto operator co_await() const& { return detail::TaskAwaiter<T, false>(state_); }
    auto operator co_await() && { return detail::TaskAwaiter<T, true>(state_); }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    detail::TaskState<T>& Checked() const {
        if (!state_) throw std::logic_error("empty task");
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

// Return type of a fire-and-forget coroutine: it runs on its own from the call; an error ends
// it and is logged (a cancellation only at debug level).
class Flow {
public:
    class promise_type : public detail::TaskPromise<void> {
    public:
        Flow get_return_object() {
            state_->Forget();
            return Flow(detail::TaskAccess::Make(state_));
        }
    };
    // For checking how the flow went.
    const Task<>& AsTask() const { return task_; }

private:
    explicit Flow(Task<> task) : task_(std::move(task)) {}
    Task<> task_;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return TaskAccess::Make(state_);
}

}  // namespace Engine
