#pragma once

#include <utility>

#include "engine/reactive/Disposable.h"

namespace Game {

// One replaceable subscription that a copyable component can hold: a copy starts empty, so an
// instantiated template never shares its original's subscriptions.
class SubscriptionSlot {
public:
    SubscriptionSlot() = default;
    SubscriptionSlot(const SubscriptionSlot&) {}
    SubscriptionSlot& operator=(const SubscriptionSlot&) { return *this; }
    SubscriptionSlot(SubscriptionSlot&&) noexcept = default;
    SubscriptionSlot& operator=(SubscriptionSlot&&) noexcept = default;

    // Ends the held subscription and keeps the new one.
    void Set(Engine::Disposable d) { d_ = std::move(d); }
    void Dispose() { d_.Dispose(); }
    bool IsSet() const { return !d_.IsEmpty(); }

private:
    Engine::Disposable d_;
};

}  // namespace Game
