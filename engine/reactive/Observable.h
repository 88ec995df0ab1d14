/*
 * Builds event streams as chains of subscribe functions. Nothing runs until Subscribe is called:
 * each operator then wraps the observer and hands it to the function of its source, so subscribing
 * travels up to the source and values travel back down through the wrappers. The Disposable
 * returned comes from the source, or from Take and Merge, which wrap it, and disposing it ends the
 * chain.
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

// A source that can be subscribed to, with the few operators the game uses.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Disposable(Observer)>;

    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    template <class F>
    Disposable Subscribe(F&& observer) const {
        return subscribe_(detail::AdaptObserver<T>(std::forward<F>(observer)));
    }

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        // Operators copy the source function rather than point at this object, so a chain built
        // from temporary Observables stays valid.
        auto source = subscribe_;
        return Observable<T>([source, predicate](Observer o) {
            return source([o = std::move(o), predicate](const T& v) {
                if (predicate(v)) o(v);
            });
        });
    }

    template <class F>
    auto Select(F selector) const {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        auto source = subscribe_;
        return Observable<R>([source, selector](std::function<void(const R&)> o) {
            return source([o = std::move(o), selector](const T& v) { o(selector(v)); });
        });
    }

    Observable<T> Skip(int count) const {
        auto source = subscribe_;
        return Observable<T>([source, count](Observer o) {
            // Made per subscription, so each subscriber skips its own first values: with count 2
            // the third value is the first to reach o.
            auto skipped = std::make_shared<int>(0);
            return source([o = std::move(o), skipped, count](const T& v) {
                if (*skipped < count)
                    ++*skipped;
                else
                    o(v);
            });
        });
    }

    // Passes the first count values, then ends its subscription to the source.
    Observable<T> Take(int count) const {
        auto source = subscribe_;
        return Observable<T>([source, count](Observer o) {
            if (count <= 0) return Disposable();
            auto inner = std::make_shared<Disposable>();
            auto remaining = std::make_shared<int>(count);
            std::weak_ptr<Disposable> weakInner = inner;
            *inner = source([o = std::move(o), remaining, weakInner](const T& v) {
                if (*remaining <= 0) return;
                // Counted before o runs, so a value emitted from inside o cannot exceed the limit.
                --*remaining;
                o(v);
                if (*remaining == 0)
                    if (auto d = weakInner.lock()) d->Dispose();
            });
            // In that case inner was still empty when the callback disposed it, so the real
            // subscription has to be ended here.
            if (*remaining == 0) inner->Dispose();  // the source emitted while subscribing
            return Disposable([inner] { inner->Dispose(); });
        });
    }

    static Observable<T> Merge(std::vector<Observable<T>> sources) {
        return Observable<T>([sources = std::move(sources)](Observer o) {
            auto all = std::make_shared<CompositeDisposable>();
            // Every source gets its own copy of o, and the composite ends them together.
            for (const auto& s : sources) all->Add(s.Subscribe(o));
            return Disposable([all] { all->Dispose(); });
        });
    }

    Observable<T> MergeWith(const Observable<T>& other) const { return Merge({*this, other}); }

private:
    SubscribeFn subscribe_;
};

}  // namespace Engine
