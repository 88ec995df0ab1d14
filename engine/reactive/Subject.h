/*
 * Delivers each value to a list of slots held in a shared State. Subscribe appends a slot and
 * returns a Disposable that marks it dead; OnNext calls the live slots in subscription order.
 * Slots are erased only when no dispatch is running, because an OnNext further up the stack may be
 * walking the vector by index. Observable.h is included after the class, as the body of
 * AsObservable needs Observable to be complete.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace Engine {

template <class T>
class Observable;

// Multicast event. Subscribing or disposing from inside a callback is safe: a subscriber added
// during a dispatch is first called on the next one; a disposed one is not called again.
template <class T = Unit>
class Subject {
public:
    using Observer = std::function<void(const T&)>;

    Subject() : state_(std::make_shared<State>()) {}
    // A copy carries no subscribers.
    Subject(const Subject&) : Subject() {}
    // Each side keeps its own subscribers; assigning moves none of them.
    Subject& operator=(const Subject&) { return *this; }

    template <class F>
    Disposable Subscribe(F&& observer) const {
        return SubscribeObserver(detail::AdaptObserver<T>(std::forward<F>(observer)));
    }

    void OnNext(const T& value) const {
        auto state = state_;  // survives the subject being destroyed by a callback
        ++state->dispatching;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A callback that subscribes may reallocate the vector, but the slot itself is on the
            // heap and stays put.
            Slot* slot = state->slots[i].get();
            if (slot->alive) slot->observer(value);
        }
        // With nested OnNext calls only the outermost brings this to zero and erases.
        if (--state->dispatching == 0) state->CompactIfNeeded();
    }
    void OnNext() const requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

    bool HasObservers() const {
        for (const auto& s : state_->slots)
            if (s->alive) return true;
        return false;
    }
    // Ends every subscription.
    void Clear() const {
        for (auto& s : state_->slots) s->alive = false;
        state_->dead = state_->slots.size();
        if (state_->dispatching == 0) state_->CompactIfNeeded();
    }

    Observable<T> AsObservable() const;

private:
    struct State;
    struct Slot {
        Observer observer;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::size_t dead = 0;
        int dispatching = 0;
        void CompactIfNeeded() {
            if (dead == 0) return;
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
            dead = 0;
        }
    };

    Disposable SubscribeObserver(Observer observer) const {
        return SubscribeTo(state_, std::move(observer));
    }
    static Disposable SubscribeTo(const std::shared_ptr<State>& state, Observer observer) {
        auto slot = std::make_shared<Slot>();
        slot->observer = std::move(observer);
        state->slots.push_back(slot);
        // Weak references let the Disposable outlive the subject, or a Clear, and then do nothing.
        std::weak_ptr<Slot> weakSlot = slot;
        std::weak_ptr<State> weakState = state;
        return Disposable([weakSlot, weakState] {
            auto s = weakSlot.lock();
            if (!s || !s->alive) return;
            s->alive = false;
            if (auto st = weakState.lock()) {
                ++st->dead;
                if (st->dispatching == 0) st->CompactIfNeeded();
            }
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine

#include "engine/reactive/Observable.h"

namespace Engine {
template <class T>
Observable<T> Subject<T>::AsObservable() const {
    // Holds the state strongly, so the Observable can still be subscribed to after the subject is
    // gone, though nothing can send on it any more.
    return Observable<T>([state = state_](std::function<void(const T&)> o) {
        return SubscribeTo(state, std::move(o));
    });
}
}  // namespace Engine
