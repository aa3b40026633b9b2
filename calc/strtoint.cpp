// SPDX-License-Identifier: MIT
#include "calc/strtoint.h"

#include <cstddef>

namespace {

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9')
    return C - '0';
  if (C >= 'a' && C <= 'f')
    return C - 'a' + 10;
  if (C >= 'A' && C <= 'F')
    return C - 'A' + 10;
  return -1;
}

// Digits only, at least one; the magnitude may not pass Limit. Accumulates in
// 64 bits and stops at the first value over the limit, so any length is safe.
bool ParseMagnitude(std::string_view Digits, unsigned Base, std::uint64_t Limit, std::uint64_t &Magnitude) {
  if (Digits.empty())
    return false;
  std::uint64_t Result = 0;
  for (char C : Digits) {
    const int Digit = Base == 16 ? HexDigitValue(C) : (C >= '0' && C <= '9' ? C - '0' : -1);
    if (Digit < 0)
      return false;
    Result = Result * Base + static_cast<unsigned>(Digit);
    if (Result > Limit)
      return false;
  }
  Magnitude = Result;
  return true;
}

std::size_t HexPrefixLength(std::string_view Text) {
  if (Text.empty())
    return 0;
  if (Text[0] == '$' || Text[0] == 'x' || Text[0] == 'X')
    return 1;
  if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
    return 2;
  return 0;
}

} // namespace

bool TryStrToInt(std::string_view Text, std::int32_t &Value) {
  const std::size_t First = Text.find_first_not_of(' ');
  if (First == std::string_view::npos)
    return false;
  Text.remove_prefix(First);

  if (const std::size_t Prefix = HexPrefixLength(Text)) {
    std::uint64_t Magnitude = 0;
    if (!ParseMagnitude(Text.substr(Prefix), 16, 0xFFFFFFFFu, Magnitude))
      return false;
    // Two's complement reinterpretation, written out so it does not depend
    // on implementation-defined narrowing.
    Value = Magnitude > 0x7FFFFFFFu ? static_cast<std::int32_t>(Magnitude - 0x80000000u) - 0x7FFFFFFF - 1
                                    : static_cast<std::int32_t>(Magnitude);
    return true;
  }

  const bool Negative = Text[0] == '-';
  if (Negative || Text[0] == '+')
    Text.remove_prefix(1);
  std::uint64_t Magnitude = 0;
  if (!ParseMagnitude(Text, 10, Negative ? 0x80000000u : 0x7FFFFFFFu, Magnitude))
    return false;
  Value = Negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(Magnitude))
                   : static_cast<std::int32_t>(Magnitude);
  return true;
}
