// SPDX-License-Identifier: MIT
#pragma once

// The seed of every randomised test, read one way by all of them: the core's
// GoogleTest tests and the window tests alike, so plain C++ only.
//
// TABLETKI_SEED holds a whole number from 0 to 18446744073709551615 written
// as C writes one: decimal ("20260101"), 0x and hex digits ("0x7AB1E7C1"), or
// 0 and octal digits ("017"). Spaces or tabs around it are ignored; set but
// empty counts as unset. Anything else ("abc", "12abc", "-1", "1e3", a number
// past the top) is refused with a message that says so, never read as a
// part of it or as the default.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

inline constexpr char SeedVariable[] = "TABLETKI_SEED";

struct TSeedReading {
  std::uint64_t Seed = 0;
  std::string Error; // empty when the text was a seed
};

inline TSeedReading ParseSeed(std::string_view Text, std::uint64_t Default) {
  const auto Refuse = [Text](std::string_view Why) {
    return TSeedReading{0, std::string(SeedVariable) + "=\"" + std::string(Text) + "\" " + std::string(Why) +
                               ": give a whole number from 0 to 18446744073709551615, in decimal, as 0x and "
                               "hex digits, or as 0 and octal digits"};
  };
  std::string_view Digits = Text;
  while (!Digits.empty() && (Digits.front() == ' ' || Digits.front() == '\t'))
    Digits.remove_prefix(1);
  while (!Digits.empty() && (Digits.back() == ' ' || Digits.back() == '\t'))
    Digits.remove_suffix(1);
  if (Digits.empty())
    return TSeedReading{Default, {}};
  unsigned Base = 10;
  if (Digits.size() > 1 && Digits[0] == '0' && (Digits[1] == 'x' || Digits[1] == 'X')) {
    Base = 16;
    Digits.remove_prefix(2);
  } else if (Digits.size() > 1 && Digits[0] == '0') {
    Base = 8;
    Digits.remove_prefix(1);
  }
  if (Digits.empty())
    return Refuse("is not a number");
  std::uint64_t Seed = 0;
  for (const char C : Digits) {
    unsigned Digit = Base;
    if (C >= '0' && C <= '9')
      Digit = static_cast<unsigned>(C - '0');
    else if (C >= 'a' && C <= 'f')
      Digit = static_cast<unsigned>(C - 'a') + 10;
    else if (C >= 'A' && C <= 'F')
      Digit = static_cast<unsigned>(C - 'A') + 10;
    if (Digit >= Base)
      return Refuse("is not a number");
    if (Seed > (UINT64_MAX - Digit) / Base)
      return Refuse("is too large");
    Seed = Seed * Base + Digit;
  }
  return TSeedReading{Seed, {}};
}

inline TSeedReading SeedFromEnvironment(std::uint64_t Default) {
  const char *Text = std::getenv(SeedVariable);
  return Text == nullptr ? TSeedReading{Default, {}} : ParseSeed(Text, Default);
}

// The line every randomised test prints before it starts, in the form the
// variable takes back: the test's name, then TABLETKI_SEED=<decimal>.
inline std::string SeedLine(std::string_view Test, std::uint64_t Seed) {
  return "[ seed     ] " + std::string(Test) + ": " + SeedVariable + "=" + std::to_string(Seed);
}
