#include "calc/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

constexpr int RoundedDigits = 18;
constexpr int ShownDigits = 15;

// Writes C as UTF-8 at Out and returns the end.
char *PutUtf8(char *Out, char32_t C) {
  if (C < 0x80) {
    *Out++ = static_cast<char>(C);
  } else if (C < 0x800) {
    *Out++ = static_cast<char>(0xC0 | (C >> 6));
    *Out++ = static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    *Out++ = static_cast<char>(0xE0 | (C >> 12));
    *Out++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    *Out++ = static_cast<char>(0x80 | (C & 0x3F));
  } else {
    *Out++ = static_cast<char>(0xF0 | (C >> 18));
    *Out++ = static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    *Out++ = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    *Out++ = static_cast<char>(0x80 | (C & 0x3F));
  }
  return Out;
}

} // namespace

std::string FormatResultNumber(double Value, char32_t Separator) {
  if (std::isnan(Value))
    return "NAN";
  if (std::isinf(Value))
    return Value < 0 ? "-INF" : "INF";
  if (Value == 0)
    return "0";

  // to_chars with a precision is correctly rounded from the exact binary
  // value (ties to even) and ignores the locale: "d.ddddddddddddddddde-XX".
  std::array<char, 40> Buffer{};
  const auto Conversion = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), std::fabs(Value),
                                        std::chars_format::scientific, RoundedDigits - 1);
  const char *End = Conversion.ptr;

  std::array<char, ShownDigits> Digits{};
  Digits[0] = Buffer[0];
  for (int I = 1; I < ShownDigits; ++I)
    Digits[static_cast<std::size_t>(I)] = Buffer[static_cast<std::size_t>(I) + 1]; // skip the '.'
  int Exponent = 0; // of the leading digit, 10^Exponent
  const char *ExponentText = Buffer.data() + RoundedDigits + 2;
  if (*ExponentText == '+')
    ++ExponentText;
  std::from_chars(ExponentText, End, Exponent);

  // Cut to 15 digits: the 16th digit alone decides.
  if (Buffer[ShownDigits + 1] >= '5') {
    int I = ShownDigits - 1;
    while (I >= 0 && Digits[static_cast<std::size_t>(I)] == '9')
      Digits[static_cast<std::size_t>(I--)] = '0';
    if (I >= 0) {
      ++Digits[static_cast<std::size_t>(I)];
    } else {
      Digits[0] = '1';
      ++Exponent;
    }
  }
  int Count = ShownDigits;
  while (Count > 1 && Digits[static_cast<std::size_t>(Count - 1)] == '0')
    --Count;

  // Built in place and copied once: the longest text is "-0,000" plus 15
  // digits, or 15 digits with a separator and "E-324", under 32 bytes.
  std::array<char, 32> Text{};
  char *Out = Text.data();
  if (Value < 0)
    *Out++ = '-';
  const int X = Exponent + 1; // value = 0.d1d2... * 10^X
  const auto Digit = [&](int I) { return Digits[static_cast<std::size_t>(I)]; };
  if (X >= -3 && X <= 15) {
    if (X <= 0) {
      *Out++ = '0';
      Out = PutUtf8(Out, Separator);
      for (int I = X; I < 0; ++I)
        *Out++ = '0';
      for (int I = 0; I < Count; ++I)
        *Out++ = Digit(I);
    } else {
      for (int I = 0; I < X; ++I)
        *Out++ = I < Count ? Digit(I) : '0';
      if (Count > X) {
        Out = PutUtf8(Out, Separator);
        for (int I = X; I < Count; ++I)
          *Out++ = Digit(I);
      }
    }
  } else {
    *Out++ = Digit(0);
    if (Count > 1) {
      Out = PutUtf8(Out, Separator);
      for (int I = 1; I < Count; ++I)
        *Out++ = Digit(I);
    }
    *Out++ = 'E';
    if (Exponent < 0)
      *Out++ = '-';
    Out = std::to_chars(Out, Text.data() + Text.size(), std::abs(Exponent)).ptr;
  }
  return std::string(Text.data(), Out);
}

char32_t ResolveDecimalSeparator(std::u32string_view Regional) {
  return Regional.size() == 1 ? Regional[0] : U'.';
}
