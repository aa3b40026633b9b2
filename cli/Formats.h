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

// A JSON number that reads back as exactly this double: the shortest text
// that round-trips (std::to_chars without a precision).
//   30.000000000000004 -> 30.000000000000004    0.1 -> 0.1    5 -> 5    1e-05 -> 1e-05
// Only finite values, which is all a calculation gives.
std::string JsonNumber(double Value);

// A field of an RFC 4180 record: quoted, with quotes doubled, when it holds a
// comma, a quote, CR or LF; otherwise as it is.
//   0,02 -> "0,02"    a"b -> "a""b"    5 -> 5
std::string CsvField(std::string_view Text);

// Characters (code points) in a UTF-8 text, which is its width in a terminal
// for the Latin and Cyrillic texts the table holds.
std::size_t CharacterCount(std::string_view Text);

// The one character of a text, when it is exactly one well-formed UTF-8
// character; empty otherwise (no character, more than one, or bad UTF-8).
std::optional<char32_t> SingleCharacter(std::string_view Text);
