#pragma once

// The coroutine library names under one roof: libc++ before 14 keeps them in
// <experimental/coroutine>, every other standard library the game is built with in <coroutine>.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace platform::coro
#else
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace platform::coro
#endif
