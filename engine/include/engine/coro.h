#pragma once
// The one place that picks the coroutine header: <coroutine> where the library has it,
// <experimental/coroutine> on older libc++ (the browser toolchain).
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace eng::coro
#endif
