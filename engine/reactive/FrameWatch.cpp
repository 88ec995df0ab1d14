/*
 * Polls the watches by index and ends them lazily: an ended watch is only marked and counted in
 * dead_ until a sweep erases it, so callbacks may add, end or clear watches during a pass.
 */
#include "engine/reactive/FrameWatch.h"

namespace Engine {

void WatchList::PollAll() {
    polling_ = true;
    const std::size_t count = watches_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(watches_[i + 8].get());
        Watch* w = watches_[i].get();
        if (!w->alive) continue;
        if (w->owner && !w->owner->alive) {
            w->alive = false;
            ++dead_;
            continue;
        }
        w->Poll();
    }
    polling_ = false;
    if (dead_ > 0) {
        std::erase_if(watches_, [](const std::shared_ptr<Watch>& w) { return !w->alive; });
        dead_ = 0;
    }
}

Disposable WatchList::Add(std::shared_ptr<Watch> watch) {
    std::weak_ptr<Watch> weak = watch;
    watches_.push_back(std::move(watch));
    return Disposable([this, weak] {
        auto w = weak.lock();
        if (!w || !w->alive) return;
        w->alive = false;
        ++dead_;
        // A sweep between passes waits until more than half are dead, so of 10 watches the sixth
        // disposal erases; fewer are left for the next PollAll.
        if (!polling_ && dead_ > watches_.size() / 2) {
            std::erase_if(watches_, [](const std::shared_ptr<Watch>& x) { return !x->alive; });
            dead_ = 0;
        }
    });
}

void WatchList::Clear() {
    for (auto& w : watches_) w->alive = false;
    dead_ = watches_.size();
    if (!polling_) {
        watches_.clear();
        dead_ = 0;
    }
}

}  // namespace Engine
