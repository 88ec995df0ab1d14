/*
 * Wraps a vector and publishes each change through three subjects after the vector has been
 * updated, so callbacks see the new contents. Single changes funnel through Insert and RemoveAt,
 * which send the item event first and the count second; Clear sends removals one by one and the
 * count once at the end. Items are read-only from outside, because a change made in place would
 * reach no subscriber.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
struct CollectionAddEvent {
    std::size_t index;
    T value;
};
template <class T>
struct CollectionRemoveEvent {
    // Where the item stood before removal; by the time observers run, another item may be there.
    std::size_t index;
    T value;
};

// A list whose additions, removals and count changes can be observed.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    // Copies the items only; the copy's subjects start without subscribers.
    ReactiveCollection(const ReactiveCollection& other) : items_(other.items_) {}
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }
    bool Contains(const T& value) const { return IndexOf(value) != npos; }
    std::size_t IndexOf(const T& value) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == value) return i;
        return npos;
    }

    void Add(const T& value) { Insert(items_.size(), value); }
    void Insert(std::size_t index, const T& value) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), value);
        add_.OnNext({index, value});
        count_.OnNext(static_cast<int>(items_.size()));
    }
    // Removes the first equal item only; false means none was found and nothing was sent.
    bool Remove(const T& value) {
        std::size_t i = IndexOf(value);
        if (i == npos) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(std::size_t index) {
        T value = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext({index, value});
        count_.OnNext(static_cast<int>(items_.size()));
    }
    // Removes every item, reporting each removal (last first) and one count change.
    void Clear() {
        if (items_.empty()) return;
        while (!items_.empty()) {
            T value = items_.back();
            items_.pop_back();
            // After the pop the size equals the removed item's index, so three items report 2, 1,
            // 0.
            remove_.OnNext({items_.size(), value});
        }
        count_.OnNext(0);
    }

    const Subject<CollectionAddEvent<T>>& ObserveAdd() const { return add_; }
    const Subject<CollectionRemoveEvent<T>>& ObserveRemove() const { return remove_; }
    const Subject<int>& ObserveCountChanged() const { return count_; }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<int> count_;
};

}  // namespace Engine
