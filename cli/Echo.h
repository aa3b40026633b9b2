// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Arguments as a message may show them. A message quotes what the user typed,
// and the user's text must neither steer the terminal (an escape sequence, a
// right-to-left override), nor break the message's line, nor flood it.

// Whether a character would act on the terminal or the line instead of being
// seen: the C0 and C1 controls, format characters (the zero-width ones, the
// soft hyphen, the direction marks and overrides) and the line and paragraph
// separators.
bool ActsInsteadOfShowing(char32_t Character);

// A text in apostrophes, each character that ActsInsteadOfShowing and each
// byte that is not part of well-formed UTF-8 written as its code or byte value
// in angle brackets. A text longer than QuotedLimit characters is cut to its
// first QuotedPrefix with "..." and followed by its length.
//   --bogus -> '--bogus'    --js<newline>on -> '--js<U+000A>on'    \x1b[2J -> '<U+001B>[2J'
//   "\xFF" -> '<0xFF>'    131071 letters a -> 'aaaa...aaa...' (131071 characters)
inline constexpr std::size_t QuotedLimit = 40;
inline constexpr std::size_t QuotedPrefix = 32;
std::string Quoted(std::string_view Text);
