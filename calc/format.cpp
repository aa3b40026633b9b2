// SPDX-License-Identifier: MIT
#include "calc/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "calc/compat.h"
#include "calc/texts.h"

namespace {

constexpr std::size_t RoundedDigits = 18;
constexpr std::size_t ShownDigits = std::tuple_size_v<decltype(TResultDigits::Digits)>;
static_assert(ShownDigits == 15);

} // namespace

TResultDigits RoundResultDigits(double Value) {
  TResultDigits Result;
  if (Value == 0)
    return Result;
  Result.Negative = std::signbit(Value);

  // to_chars with a precision is correctly rounded from the exact binary
  // value (ties to even) and ignores the locale: "d.ddddddddddddddddde-XX".
  std::array<char, 40> Buffer{};
  const char *const End = ToCharsScientific(Buffer.data(), Buffer.data() + Buffer.size(), std::fabs(Value),
                                            static_cast<int>(RoundedDigits - 1));
  Result.Digits[0] = Buffer[0];
  for (std::size_t I = 1; I < ShownDigits; ++I)
    Result.Digits[I] = Buffer[I + 1]; // skip the '.'
  int Exponent = 0;                   // of the leading digit, 10^Exponent
  const char *ExponentText = Buffer.data() + RoundedDigits + 2;
  if (*ExponentText == '+')
    ++ExponentText;
  std::from_chars(ExponentText, End, Exponent);

  // Cut to 15 digits: the 16th digit alone decides.
  if (Buffer[ShownDigits + 1] >= '5') {
    std::size_t I = ShownDigits;
    while (I > 0 && Result.Digits[I - 1] == '9')
      Result.Digits[--I] = '0';
    if (I > 0) {
      ++Result.Digits[I - 1];
    } else {
      Result.Digits[0] = '1';
      ++Exponent;
    }
  }
  std::size_t Count = ShownDigits;
  while (Count > 1 && Result.Digits[Count - 1] == '0')
    --Count;
  Result.Count = static_cast<int>(Count);
  Result.Exponent = Exponent + 1;
  return Result;
}

std::string LayoutResultNumber(const TResultDigits &Number, char32_t Separator) {
  if (Number.Count == 0)
    return "0";
  // Built in place and copied once: the longest text is "-0," plus three
  // zeros and 15 digits, or 15 digits with a separator and "E-324", even
  // with a four-byte separator; 40 bytes leave room for any int exponent.
  std::array<char, 40> Text{};
  char *Out = Text.data();
  const TUtf8Bytes SeparatorBytes = EncodeUtf8(Separator);
  const auto PutSeparator = [&] { Out = std::copy_n(SeparatorBytes.Bytes.data(), SeparatorBytes.Size, Out); };
  if (Number.Negative)
    *Out++ = '-';
  const int Count = std::clamp(Number.Count, 1, static_cast<int>(ShownDigits));
  const int X = Number.Exponent;
  const auto Digit = [&](int I) { return Number.Digits[static_cast<std::size_t>(I)]; };
  if (X >= -3 && X <= 15) {
    if (X <= 0) {
      *Out++ = '0';
      PutSeparator();
      for (int I = X; I < 0; ++I)
        *Out++ = '0';
      for (int I = 0; I < Count; ++I)
        *Out++ = Digit(I);
    } else {
      for (int I = 0; I < X; ++I)
        *Out++ = I < Count ? Digit(I) : '0';
      if (Count > X) {
        PutSeparator();
        for (int I = X; I < Count; ++I)
          *Out++ = Digit(I);
      }
    }
  } else {
    *Out++ = Digit(0);
    if (Count > 1) {
      PutSeparator();
      for (int I = 1; I < Count; ++I)
        *Out++ = Digit(I);
    }
    *Out++ = 'E';
    const long long Shown = static_cast<long long>(X) - 1;
    if (Shown < 0)
      *Out++ = '-';
    Out = std::to_chars(Out, Text.data() + Text.size(), Shown < 0 ? -Shown : Shown).ptr;
  }
  return std::string(Text.data(), Out);
}

std::string FormatResultNumber(double Value, char32_t Separator) {
  if (std::isnan(Value))
    return "NAN";
  if (std::isinf(Value))
    return Value < 0 ? "-INF" : "INF";
  return LayoutResultNumber(RoundResultDigits(Value), Separator);
}

char32_t ResolveDecimalSeparator(std::u32string_view Regional) {
  return Regional.size() == 1 ? Regional[0] : U'.';
}
