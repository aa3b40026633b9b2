// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// Text of a result number: the general format with 15 significant digits.
//
// Rounding, in two steps: the exact binary value is first rounded to 18
// significant decimal digits (to nearest, ties to even), then those 18 digits
// are cut to 15, rounding the magnitude up when the 16th digit is 5 or more.
// Trailing zeros are dropped. The two steps differ from one rounding: the
// double nearest 0.9441040385003725 is written 0.944104038500373.
//
// Layout, with the value taken as 0.d1d2... x 10^X after rounding:
//   -3 <= X <= 15 (0.0001 <= |v| < 1e15) and zero: fixed notation;
//   otherwise: d1[.d2...]E[-]exponent, never a '+', no leading zeros.
// A negative value starts with '-'; zero and negative zero give "0". No
// thousands separator. The text is UTF-8; Separator is any code point.
//
//   3 -> "3"                 -5.5 -> "-5.5"           0.0001 -> "0.0001"
//   0.00001 -> "1E-5"        1/300 -> "0.00333333333333333"
//   2/3 -> "0.666666666666667"                        1e15 -> "1E15"
//   999999999999999 -> "999999999999999"   123456789012345678 -> "1.23456789012346E17"
//
// Infinities and NaN, which no calculation produces, give "INF", "-INF", "NAN".
// For a finite Value, the same as LayoutResultNumber(RoundResultDigits(Value),
// Separator).
std::string FormatResultNumber(double Value, char32_t Separator = U'.');

// The two steps of FormatResultNumber.

// A result rounded to at most 15 significant digits: the value is
// -1^Negative x 0.d1d2...dCount x 10^Exponent, and the digits carry no
// trailing zeros. Zero, either sign, is Count 0.
struct TResultDigits {
  bool Negative = false;
  int Count = 0;                 // 0 to 15
  int Exponent = 0;              // X: 1 for 1 to 9.99..., 0 for 0.1 to 0.99..., 16 for 1e15
  std::array<char, 15> Digits{}; // '0' to '9', the first Count in use
};

// Step one: the 18-digit rounding and the cut to 15, on a finite Value.
//   0.9441040385003725 -> "944104038500373", X 0    1/300 -> "333333333333333", X -2
//   0.9999999999999996 -> "1", X 1 (the carry)      -5.5 -> "55", X 1, negative
//   999999999999999.6 -> "1", X 16                  0 and -0 -> Count 0
TResultDigits RoundResultDigits(double Value);

// Step two: the text of rounded digits, fixed for -3 <= X <= 15, else scientific.
//   "3", X 1 -> "3"      "1", X -3 -> "0.0001"      "1", X -4 -> "1E-5"
//   "1", X 16 -> "1E15"  "12345", X 3 -> "123.45"   "25", X 5 -> "25000"
std::string LayoutResultNumber(const TResultDigits &Number, char32_t Separator = U'.');

// The separator the results use, from the text of the user's regional
// decimal separator: that text's only character, or a full stop when the
// text is empty or longer than one character.
char32_t ResolveDecimalSeparator(std::u32string_view Regional);
