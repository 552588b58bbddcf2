#pragma once
// The coroutine library types under one name. The web's C++ library (libc++ 13) has them only
// under their older home, <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sk::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace sk::coro
#else
#include <experimental/coroutine>
namespace sk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace sk::coro
#endif
