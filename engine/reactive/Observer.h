#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// The value of a stream that carries no data.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

namespace detail {
// Lets subscribers ignore the value: f(value) or f().
template <class T, class F>
std::function<void(const T&)> AdaptObserver(F&& f) {
    if constexpr (std::is_invocable_v<F&, const T&>)
        return std::function<void(const T&)>(std::forward<F>(f));
    else
        return [g = std::forward<F>(f)](const T&) mutable { g(); };
}
}  // namespace detail

}  // namespace Engine
