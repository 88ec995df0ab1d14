#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"

namespace Engine {

// A task finished by hand (an ad callback, a button). Copies share one task. Finishing resumes
// the awaiting coroutines inline, before the call returns. The Set* forms throw
// std::logic_error when the task has already finished; the TrySet* forms return false.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return detail::TaskAccess::Make(state_); }
    bool IsCompleted() const { return state_->IsCompleted(); }

    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value) {
        auto state = state_;  // an awaiter may destroy this source
        return state->TrySetValue(std::forward<U>(value));
    }
    bool TrySetResult() requires std::is_void_v<T> {
        auto state = state_;
        return state->TrySetValue();
    }
    template <class U = T>
    requires(!std::is_void_v<T>) void SetResult(U&& value) {
        Check(TrySetResult(std::forward<U>(value)));
    }
    void SetResult() requires std::is_void_v<T> { Check(TrySetResult()); }

    bool TrySetException(std::exception_ptr error) {
        auto state = state_;
        return state->TrySetError(std::move(error));
    }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }

    // Awaiters get OperationCanceledException.
    bool TrySetCanceled() {
        auto state = state_;
        return state->TrySetCanceled();
    }
    void SetCanceled() { Check(TrySetCanceled()); }

private:
    static void Check(bool set) {
        if (!set) throw std::logic_error("the task has already finished");
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace Engine
