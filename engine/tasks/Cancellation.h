#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

// Thrown at the co_await of a wait that was canceled (or ended by the world going away).
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancellationState;
}

// A view of a CancellationTokenSource that waits watch. A default token is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;
    // callback runs inside Cancel() (at once if cancellation was already requested); disposing
    // the result unregisters it.
    Disposable Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// Requests cancellation of everything holding its token. Destroying a source does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // A source that is also canceled when any of tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    // Runs the registered callbacks now, in registration order; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<Disposable> links_;
};

}  // namespace Engine
