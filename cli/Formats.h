// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers for the command line's output formats. All texts are UTF-8.

// A JSON string literal with its quotes: '"' and '\' escaped, control
// characters as \uXXXX, everything else (Cyrillic included) as it is.
//   Иди "x" -> "Иди \"x\""
std::string JsonString(std::string_view Text);

// A JSON number that reads back as exactly this double, with the fewest
// significant digits that do (those of std::to_chars without a precision):
// written plainly where that needs no more digits, else in scientific form
// with an exponent of its own digits only (no '+').
//   30.000000000000004 -> 30.000000000000004    0.1 -> 0.1    5 -> 5    1e-05 -> 1e-05
//   4611686014132420608 (past 2^53, where whole numbers are 1024 apart) -> 4.6116860141324206e18
// Only finite values, which is all a calculation gives.
std::string JsonNumber(double Value);

// A field of an RFC 4180 record whose fields are separated by Delimiter:
// quoted, with quotes doubled, when it holds the delimiter, a quote, CR or LF;
// otherwise as it is.
//   0,02 -> "0,02"    a"b -> "a""b"    5 -> 5    with ';': 0,02 -> 0,02    a;b -> "a;b"
std::string CsvField(std::string_view Text, char Delimiter = ',');

// Characters (code points) in a UTF-8 text, which is its width in a terminal
// for the Latin and Cyrillic texts the table holds.
std::size_t CharacterCount(std::string_view Text);

// The code points of a well-formed UTF-8 text; empty when it is not UTF-8
// (a stray or missing continuation byte, an overlong form, a surrogate, or a
// value past U+10FFFF).
//   "e\xCC\x81" (e and a combining acute accent) -> U"e\u0301"    "\xFF" -> nothing
std::optional<std::u32string> DecodeUtf8(std::string_view Text);

// Code points as Unicode writes them, separated by spaces.
//   U"e\u0301" -> "U+0065 U+0301"    U"\U0001F600" -> "U+1F600"
std::string CodePointNames(std::u32string_view Text);
