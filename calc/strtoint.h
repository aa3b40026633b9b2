// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// Converts the text of a number field to a signed 32-bit integer.
//
// Accepted, after any number of leading space characters (U+0020 only):
//   decimal      optional '+' or '-' directly followed by digits 0-9, value in
//                -2147483648..2147483647; leading zeros allowed
//   hexadecimal  a prefix '$', 'x', 'X', "0x" or "0X", then hex digits (either
//                case); no sign; the value may reach FFFFFFFF and is taken as
//                a 32-bit two's complement pattern
// Nothing may follow the number, not even a space.
//
//   "12" -> 12     "  12" -> 12     "-0007" -> -7     "$1F" -> 31
//   "x1F" -> 31    "0X1f" -> 31     "$FFFFFFFF" -> -1  "$80000000" -> INT32_MIN
//
// Fails (returns false, Value untouched) on: "", "   ", "12 ", "+", "-", "$",
// "0x", "- 5", "-$1F", "00x12", "1.5", "1e3", "2147483648", "$100000000", and
// any other character. Total over any byte sequence of any length.
bool TryStrToInt(std::string_view Text, std::int32_t &Value);
