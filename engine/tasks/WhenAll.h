#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {
// Ends once every state has finished; then rethrows the first error in argument order,
// preferring a failure over a cancellation.
Task<> AwaitAll(std::vector<std::shared_ptr<TaskStateBase>> states);

// Callers may hold copies of the tasks: a result is moved out only when it cannot be copied.
template <class T>
decltype(auto) TakeResult(const Task<T>& task) {
    T& value = TaskAccess::State(task)->Value();
    if constexpr (std::is_copy_constructible_v<T>)
        return static_cast<const T&>(value);
    else
        return std::move(value);
}

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(TaskAccess::State(task));
    return states;
}
}  // namespace detail

// Waits for all tasks, even after one has failed, then gives every result in order or the
// first error (see AwaitAll).
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    return detail::AwaitAll(detail::StatesOf(tasks));
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::AwaitAll(detail::StatesOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(detail::TakeResult(task));
    co_return results;
}

template <class... Ts>
requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...)) Task<> WhenAll(Task<Ts>... tasks) {
    return detail::AwaitAll({detail::TaskAccess::State(tasks)...});
}

template <class... Ts>
requires(sizeof...(Ts) > 0 &&
         (!std::is_void_v<Ts> && ...)) Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
    // Built before the co_await: g++ 12 cannot keep a braced list alive across one.
    std::vector<std::shared_ptr<detail::TaskStateBase>> states{detail::TaskAccess::State(tasks)...};
    co_await detail::AwaitAll(std::move(states));
    co_return std::tuple<Ts...>(detail::TakeResult(tasks)...);
}

}  // namespace Engine
