#pragma once

#include <utility>

#include "engine/reactive/Subject.h"

namespace Engine {

// The read-only view of an observable value: readers see the value and its changes.
template <class T>
class ReadOnlyReactiveProperty {
public:
    const T& Value() const { return value_; }

    // Calls back at once with the current value, then on every change.
    template <class F>
    Disposable Subscribe(F&& observer) const {
        auto o = detail::AdaptObserver<T>(std::forward<F>(observer));
        o(value_);
        return changed_.Subscribe(std::move(o));
    }
    // Calls back on changes only.
    template <class F>
    Disposable SubscribeChanges(F&& observer) const {
        return changed_.Subscribe(std::forward<F>(observer));
    }
    Observable<T> Changes() const { return changed_.AsObservable(); }
    Observable<T> AsObservable() const {
        const ReadOnlyReactiveProperty* self = this;
        auto changes = changed_.AsObservable();
        auto alive = alive_;
        return Observable<T>([self, changes, alive](std::function<void(const T&)> o) {
            if (*alive) o(self->value_);
            return changes.Subscribe(std::move(o));
        });
    }

protected:
    ReadOnlyReactiveProperty() : value_() {}
    explicit ReadOnlyReactiveProperty(T value) : value_(std::move(value)) {}
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty& other) : value_(other.value_) {}
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
    ~ReadOnlyReactiveProperty() { *alive_ = false; }

    T value_;
    Subject<T> changed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// An observable value: setting a different value tells the subscribers.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : ReadOnlyReactiveProperty<T>(std::move(value)) {}
    ReactiveProperty(const ReactiveProperty&) = default;  // same value, no subscribers

    void SetValue(const T& value) {
        if (this->value_ == value) return;
        this->value_ = value;
        this->changed_.OnNext(this->value_);
    }
    void SetValueAndForceNotify(const T& value) {
        this->value_ = value;
        this->changed_.OnNext(this->value_);
    }
    ReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }
    const ReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
};

// An observable value that remembers the value it held before its last change.
template <class T>
class ExtendedReactiveProperty : public ReactiveProperty<T> {
public:
    ExtendedReactiveProperty() = default;
    explicit ExtendedReactiveProperty(T value) : ReactiveProperty<T>(std::move(value)) {}
    ExtendedReactiveProperty(const ExtendedReactiveProperty&) = default;

    const T& PreviousValue() const { return prevValue_; }
    void SetValue(const T& value) {
        if (this->value_ == value) return;
        prevValue_ = this->value_;
        ReactiveProperty<T>::SetValue(value);
    }
    ExtendedReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }

private:
    T prevValue_{};
};

}  // namespace Engine
