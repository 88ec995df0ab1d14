#pragma once

#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace Other {

// The engine's observable value with the previous value; the game names it here.
template <class T>
using ExtendedReactiveProperty = Engine::ExtendedReactiveProperty<T>;

// A plain value with a change event: no value on subscription, only later changes.
template <class T>
class ReactiveResourceProperty {
public:
    ReactiveResourceProperty() : value_() {}
    explicit ReactiveResourceProperty(T startValue) : value_(std::move(startValue)) {}

    const T& Value() const { return value_; }
    void SetValue(const T& value) {
        if (value_ == value) return;
        value_ = value;
        if (valueChanged_.HasObservers()) valueChanged_.OnNext(value_);
    }

    Engine::Observable<T> ValueChanged() const { return valueChanged_.AsObservable(); }

private:
    T value_;
    Engine::Subject<T> valueChanged_;
};

}  // namespace Other
