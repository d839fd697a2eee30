#pragma once

#include <type_traits>

namespace platform {

// std::bit_cast for every standard library the game is built with (emscripten's libc++ 13 has
// none); the compilers' builtin does the work in all of them.
template <class To, class From> constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

} // namespace platform
