#pragma once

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
std::string FormatResultNumber(double Value, char32_t Separator = U'.');

// The separator the results use, from the text of the user's regional
// decimal separator: that text's only character, or a full stop when the
// text is empty or longer than one character.
char32_t ResolveDecimalSeparator(std::u32string_view Regional);
