// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The integer conversion read straight from its grammar, as a check on
// calc/strtoint.cpp: the text is split into spaces, sign or prefix, and a
// digit string, and the digit string alone decides the range, by its length
// and by comparing it with the largest allowed digits. Nothing accumulates
// until the digits are known to fit.
namespace reference {

inline bool IsDecimalDigit(char C) { return C >= '0' && C <= '9'; }
inline bool IsHexDigit(char C) {
  return IsDecimalDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}

inline bool AllOf(std::string_view Text, bool (*Test)(char)) {
  for (char C : Text)
    if (!Test(C))
      return false;
  return true;
}

inline std::string_view WithoutLeadingZeros(std::string_view Digits) {
  while (Digits.size() > 1 && Digits.front() == '0')
    Digits.remove_prefix(1);
  return Digits;
}

// Digits (without leading zeros) no greater than Limit, compared as numbers written out.
inline bool AtMost(std::string_view Digits, std::string_view Limit) {
  return Digits.size() != Limit.size() ? Digits.size() < Limit.size() : Digits <= Limit;
}

inline std::optional<std::int32_t> ReadInteger(std::string_view Text) {
  while (!Text.empty() && Text.front() == ' ')
    Text.remove_prefix(1);

  std::string_view Hex;
  bool IsHex = true;
  if (Text.substr(0, 2) == "0x" || Text.substr(0, 2) == "0X")
    Hex = Text.substr(2);
  else if (!Text.empty() && (Text.front() == '$' || Text.front() == 'x' || Text.front() == 'X'))
    Hex = Text.substr(1);
  else
    IsHex = false;

  if (IsHex) {
    if (Hex.empty() || !AllOf(Hex, IsHexDigit))
      return std::nullopt;
    const std::string_view Digits = WithoutLeadingZeros(Hex);
    if (Digits.size() > 8)
      return std::nullopt;
    std::uint32_t Pattern = 0;
    for (char C : Digits) {
      const unsigned Digit = IsDecimalDigit(C) ? static_cast<unsigned>(C - '0')
                             : C >= 'a'        ? static_cast<unsigned>(C - 'a' + 10)
                                               : static_cast<unsigned>(C - 'A' + 10);
      Pattern = Pattern * 16 + Digit;
    }
    // The 32-bit two's complement pattern.
    return Pattern < 0x80000000u
               ? static_cast<std::int32_t>(Pattern)
               : static_cast<std::int32_t>(static_cast<std::int64_t>(Pattern) - 0x100000000);
  }

  bool Negative = false;
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  if (Text.empty() || !AllOf(Text, IsDecimalDigit))
    return std::nullopt;
  const std::string_view Digits = WithoutLeadingZeros(Text);
  if (!AtMost(Digits, Negative ? "2147483648" : "2147483647"))
    return std::nullopt;
  std::int64_t Magnitude = 0;
  for (char C : Digits)
    Magnitude = Magnitude * 10 + (C - '0');
  return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

} // namespace reference
