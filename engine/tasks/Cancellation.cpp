/*
 * Shares one cancellation flag and one list of callbacks between a source and its tokens. Register
 * adds a slot, the returned Disposable takes it out again, and Cancel sets the flag and runs the
 * slots still alive, once. Callbacks run on the thread that calls Cancel, and no lock is taken.
 */
#include "engine/tasks/Cancellation.h"

#include <algorithm>
#include <string>

#include "engine/util/Log.h"

namespace Engine {
namespace detail {

struct CancellationState {
    struct Slot {
        std::function<void()> callback;
        bool alive = true;
    };
    std::vector<std::shared_ptr<Slot>> slots;
    bool canceled = false;
};

}  // namespace detail

namespace {

void CancelState(const std::shared_ptr<detail::CancellationState>& state) {
    if (!state || state->canceled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately.
    state->canceled = true;
    // Callbacks may unregister others or destroy the source; the moved-out slots keep every
    // callback alive until it has returned.
    auto slots = std::move(state->slots);
    state->slots.clear();
    for (auto& slot : slots) {
        if (!slot->alive) continue;
        slot->alive = false;
        try {
            slot->callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Cancellation callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Cancellation callback failed with an unknown error");
        }
    }
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

Disposable CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    // Too late for the list: the callback runs now, and an exception from it reaches the caller
    // instead of the log.
    if (state_->canceled) {
        callback();
        return {};
    }
    auto slot = std::make_shared<detail::CancellationState::Slot>();
    slot->callback = std::move(callback);
    state_->slots.push_back(slot);
    // Weak, so that a registration nobody disposed keeps neither the state nor the callback alive.
    std::weak_ptr<detail::CancellationState> weakState = state_;
    std::weak_ptr<detail::CancellationState::Slot> weakSlot = slot;
    return Disposable([weakState, weakSlot] {
        auto slot = weakSlot.lock();
        if (!slot || !slot->alive) return;
        slot->alive = false;
        // During a cancel the list has already been moved out and this erases nothing; clearing
        // alive is what stops the callback.
        if (auto state = weakState.lock()) std::erase(state->slots, slot);
    });
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source.state_;
    // A token that is already canceled runs its lambda inside Register, so the new source starts
    // out canceled.
    for (const auto& token : tokens)
        source.links_.push_back(token.Register([weak] { CancelState(weak.lock()); }));
    return source;
}

void CancellationTokenSource::Cancel() {
    auto state = state_;  // a callback may destroy this source
    CancelState(state);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

}  // namespace Engine
