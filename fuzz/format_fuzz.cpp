// SPDX-License-Identifier: MIT
// FormatResultNumber on arbitrary bit patterns and separators: at most 15
// significant digits, no separator but the given one, the text of an
// independent reference (printf's exact 18 digits, then the cut to 15), and a
// text that reads back within the precision of 15 digits.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "calc/format.h"

namespace {

[[noreturn]] void Fail(const char *What, double Value, char32_t Separator, const std::string &Got,
                       const std::string &Want = {}) {
  std::fprintf(stderr, "format_fuzz: %s: bits %016llX, separator U+%04X, got \"%s\", want \"%s\"\n", What,
               static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(Value)),
               static_cast<unsigned>(Separator), Got.c_str(), Want.c_str());
  std::abort();
}

std::string Utf8(char32_t C) {
  std::string Text;
  if (C < 0x80) {
    Text += static_cast<char>(C);
  } else if (C < 0x800) {
    Text += static_cast<char>(0xC0 | (C >> 6));
    Text += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Text += static_cast<char>(0xE0 | (C >> 12));
    Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Text += static_cast<char>(0xF0 | (C >> 18));
    Text += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (C & 0x3F));
  }
  return Text;
}

// The format from printf("%.17e"): 18 digits rounded from the exact value,
// then cut to 15 with the 16th digit deciding, then laid out.
std::string Reference(double Value) {
  if (std::isnan(Value))
    return "NAN";
  if (std::isinf(Value))
    return Value < 0 ? "-INF" : "INF";
  if (Value == 0)
    return "0";
  char Buffer[64];
  std::snprintf(Buffer, sizeof Buffer, "%.17e", std::fabs(Value));
  std::string Digits = std::string(1, Buffer[0]) + std::string(Buffer + 2, 17); // d.ddd...e±XX
  int Exponent = std::atoi(std::strchr(Buffer, 'e') + 1);
  const bool Up = Digits[15] >= '5';
  Digits.resize(15);
  if (Up) {
    int I = 14;
    while (I >= 0 && Digits[static_cast<std::size_t>(I)] == '9')
      Digits[static_cast<std::size_t>(I--)] = '0';
    if (I < 0) {
      Digits.insert(Digits.begin(), '1');
      Digits.pop_back();
      ++Exponent;
    } else {
      ++Digits[static_cast<std::size_t>(I)];
    }
  }
  while (Digits.size() > 1 && Digits.back() == '0')
    Digits.pop_back();

  std::string Text = Value < 0 ? "-" : "";
  const int X = Exponent + 1; // 0.d1d2... x 10^X
  const auto Count = static_cast<int>(Digits.size());
  if (X >= -3 && X <= 15) {
    if (X <= 0)
      return Text + "0." + std::string(static_cast<std::size_t>(-X), '0') + Digits;
    if (Count <= X)
      return Text + Digits + std::string(static_cast<std::size_t>(X - Count), '0');
    return Text + Digits.substr(0, static_cast<std::size_t>(X)) + "." +
           Digits.substr(static_cast<std::size_t>(X));
  }
  Text += Digits[0];
  if (Count > 1)
    Text += "." + Digits.substr(1);
  return Text + "E" + std::to_string(Exponent);
}

int SignificantDigits(const std::string &Text) {
  int Count = 0;
  bool Leading = true;
  for (char C : Text) {
    if (C == 'E')
      break;
    if (C < '0' || C > '9')
      continue;
    if (C != '0')
      Leading = false;
    if (!Leading)
      ++Count;
  }
  return Count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  std::uint64_t Bits = 0;
  std::memcpy(&Bits, Data, Size < 8 ? Size : 8);
  const double Value = std::bit_cast<double>(Bits);
  // Any Unicode scalar value: the separator comes from the regional settings as text.
  char32_t Separator = U',';
  if (Size >= 12) {
    std::uint32_t Raw = 0;
    std::memcpy(&Raw, Data + 8, 4);
    Separator = static_cast<char32_t>(Raw % 0x110000);
    if (Separator >= 0xD800 && Separator <= 0xDFFF)
      Separator = U'.';
  }

  const std::string Dotted = FormatResultNumber(Value, U'.');
  const std::string Want = Reference(Value);
  if (Dotted != Want)
    Fail("differs from the reference", Value, U'.', Dotted, Want);

  std::string WithSeparator = Dotted;
  if (const auto Dot = WithSeparator.find('.'); Dot != std::string::npos)
    WithSeparator.replace(Dot, 1, Utf8(Separator));
  const std::string Got = FormatResultNumber(Value, Separator);
  if (Got != WithSeparator)
    Fail("separator other than the given one", Value, Separator, Got, WithSeparator);

  if (!std::isfinite(Value))
    return 0;
  if (Dotted.find_first_not_of("-0123456789.E") != std::string::npos || Dotted.find('.') != Dotted.rfind('.'))
    Fail("stray character", Value, U'.', Dotted);
  if (SignificantDigits(Dotted) > 15)
    Fail("more than 15 significant digits", Value, U'.', Dotted);

  // Read back: within half a unit of the 15th digit plus the 18-digit step
  // (5.005e-15 of the value), plus strtod's own rounding.
  const double Back = std::strtod(Dotted.c_str(), nullptr);
  const double Magnitude = std::fabs(Value);
  if (std::isinf(Back)) {
    if (Magnitude < std::numeric_limits<double>::max() * (1 - 1e-14))
      Fail("reads back as infinity", Value, U'.', Dotted);
  } else if (std::fabs(Back - Value) > Magnitude * 5.2e-15 + std::numeric_limits<double>::denorm_min()) {
    Fail("does not read back", Value, U'.', Dotted);
  }
  return 0;
}
