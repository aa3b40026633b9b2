// SPDX-License-Identifier: MIT
#pragma once
// Included ahead of every test source in the WebAssembly build only:
// emscripten's libc++ 13 has no std::bit_cast, which the tests use to write
// doubles as bit patterns. The compiler's builtin is what the library wraps.
#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From> constexpr To bit_cast(const From &Value) noexcept {
  return __builtin_bit_cast(To, Value);
}
} // namespace std
#endif
