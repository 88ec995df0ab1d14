#pragma once

// The one place that knows where the coroutine library lives: g++ 12 ships <coroutine>;
// Emscripten's libc++ 13 has only the Coroutines TS header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::coro
#else
#include <experimental/coroutine>
// clang 14 warns at every coroutine that it found the TS traits; they are all libc++ 13 has.
// Left on for the rest of the translation unit on purpose: the warning fires at each coroutine.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace Engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Engine::coro
#endif
