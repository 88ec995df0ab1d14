#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reactive/Disposable.h"

namespace Engine {

class World;

// Per-frame value watches: each reads its value when it starts and reports it, then reads once
// a frame and reports when the value differs from the last one seen; several changes within a
// frame are seen as one. A watch with an owner ends when the owner is destroyed.
class WatchList {
public:
    struct Watch {
        virtual ~Watch() = default;
        virtual void Poll() = 0;
        bool alive = true;
        std::shared_ptr<detail::Life> owner;
    };

    // Reads every live watch once, in the order they were added; watches added meanwhile wait
    // for the next frame.
    void PollAll();
    Disposable Add(std::shared_ptr<Watch> watch);
    std::size_t Count() const { return watches_.size(); }
    void Clear();

private:
    std::vector<std::shared_ptr<Watch>> watches_;
    std::size_t dead_ = 0;
    bool polling_ = false;
};

namespace detail {
template <class Getter, class Callback>
struct ValueWatch final : WatchList::Watch {
    using Value = std::decay_t<std::invoke_result_t<Getter&>>;
    ValueWatch(Getter g, Callback c)
        : getter(std::move(g)), callback(std::move(c)), last(getter()) {}
    void Poll() override {
        Value v = getter();
        if (v == last) return;
        last = std::move(v);
        callback(last);
    }
    Getter getter;
    Callback callback;
    Value last;
};
}  // namespace detail

// Watches getter() in world's frame loop; callback(value) runs now with the current value and
// then on each change seen at a frame check.
template <class Getter, class Callback>
Disposable ObserveEveryValueChanged(WatchList& list, Getter getter, Callback callback,
                                    const Object* owner = nullptr) {
    auto watch = std::make_shared<detail::ValueWatch<Getter, Callback>>(std::move(getter),
                                                                        std::move(callback));
    if (owner) watch->owner = owner->LifeHandle();
    auto* raw = watch.get();
    Disposable d = list.Add(std::move(watch));
    raw->callback(raw->last);
    return d;
}

}  // namespace Engine
