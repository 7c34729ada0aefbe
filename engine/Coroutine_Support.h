// Coroutine_Support: the standard coroutine types, also where the library still files them as experimental.
#pragma once

// Emscripten's C++ library (from LLVM 14) has only <experimental/coroutine>, and its clang looks for
// the types there when std has none; the game names them through these aliases either way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coroutine_types {
using std::coroutine_handle;
using std::suspend_always;
}
#else
#include <experimental/coroutine>
namespace engine::coroutine_types {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}
#endif

namespace engine {

template <class Promise = void>
using Coroutine_Handle = coroutine_types::coroutine_handle<Promise>;
using Suspend_Always = coroutine_types::suspend_always;

} // namespace engine
