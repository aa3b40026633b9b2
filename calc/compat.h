// SPDX-License-Identifier: MIT
#pragma once

// The two pieces of C++20 that emscripten's libc++ 13 (Debian 12's) lacks,
// bridged in this one place for the core and its tests alike. Elsewhere they
// are the standard library's own.

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdio>

// std::bit_cast: the same bits read as another type of the same size, e.g.
// BitCast<std::uint64_t>(1.0) == 0x3FF0000000000000.
template <class To, class From> constexpr To BitCast(const From &Value) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(Value);
#else
  return __builtin_bit_cast(To, Value); // what the library wraps
#endif
}

// std::to_chars(First, Last, Value, std::chars_format::scientific, Precision):
// Value with Precision digits after the point, correctly rounded from the
// exact binary value (ties to even) and free of the locale, e.g. 0.1 with 3 is
// "1.000e-01". Returns the end of the text; [First, Last) must hold it all.
inline char *ToCharsScientific(char *First, char *Last, double Value, int Precision) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  return std::to_chars(First, Last, Value, std::chars_format::scientific, Precision).ptr;
#else
  // libc++ 13 has no floating-point to_chars. musl's printf is exact too, and a
  // wasm program has only the C locale, so the text is the same.
  const int Length = std::snprintf(First, static_cast<std::size_t>(Last - First), "%.*e", Precision, Value);
  return First + Length;
#endif
}
