// SPDX-License-Identifier: MIT
// TryStrToInt on arbitrary bytes, against a reading of the grammar; and every
// 32-bit value, written in each accepted form, converts back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/strtoint.h"
#include "fuzz/int_reference.h"

namespace {

// Sends each input down two paths: the whole of it is a text for CheckAgainstReference, and from
// five bytes up its start also gives a value and a style for CheckRoundTrip, which passes texts
// near the limits back to CheckAgainstReference. A mismatch on either path ends here, where abort
// makes the fuzzer keep the input.
[[noreturn]] void Fail(const char *What, std::string_view Text) {
  std::fprintf(stderr, "strtoint_fuzz: %s for \"", What);
  for (char Byte : Text) {
    const auto C = static_cast<unsigned char>(Byte);
    std::fprintf(stderr, C >= 0x20 && C < 0x7F && C != '"' && C != '\\' ? "%c" : "\\x%02X", C);
  }
  std::fprintf(stderr, "\"\n");
  std::abort();
}

void CheckAgainstReference(std::string_view Text, std::int32_t Untouched) {
  std::int32_t Value = Untouched;
  const bool Converted = TryStrToInt(Text, Value);
  const std::optional<std::int32_t> Want = reference::ReadInteger(Text);
  // Comes first because the next check dereferences Want, which holds a value only once both sides
  // agree on success.
  if (Converted != Want.has_value())
    Fail(Converted ? "accepted a text the grammar rejects" : "rejected a text the grammar accepts", Text);
  if (Converted && Value != *Want)
    Fail("wrong value", Text);
  if (!Converted && Value != Untouched)
    Fail("changed the value on failure", Text);
}

std::string Hex(std::uint32_t Pattern, bool Upper) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, Upper ? "%X" : "%x", Pattern);
  return Buffer;
}

// Style: how many spaces and zeros go in front, and the case of the hex digits.
void CheckRoundTrip(std::int32_t Value, std::uint8_t Style) {
  // Style 0x16 gives two spaces, one zero and upper case.
  const std::string Spaces(Style & 3u, ' ');
  const std::string Zeros((Style >> 2) & 3u, '0');
  const bool Upper = (Style & 16u) != 0;
  const auto Pattern = static_cast<std::uint32_t>(static_cast<std::int64_t>(Value) & 0xFFFFFFFF);
  // Widened before negating, since 2147483648, the magnitude of the lowest value, does not fit 32
  // bits.
  const std::int64_t Wide = Value;
  const std::string Magnitude = std::to_string(Wide < 0 ? -Wide : Wide);
  const std::string Sign = Value < 0 ? "-" : "";

  std::string Forms[] = {
      Spaces + Sign + Zeros + Magnitude,
      Spaces + "$" + Zeros + Hex(Pattern, Upper),
      Spaces + "x" + Zeros + Hex(Pattern, Upper),
      Spaces + "X" + Zeros + Hex(Pattern, Upper),
      Spaces + "0x" + Zeros + Hex(Pattern, Upper),
      Spaces + "0X" + Zeros + Hex(Pattern, Upper),
      Value >= 0 ? Spaces + "+" + Zeros + Magnitude : Spaces + "-" + Zeros + Magnitude,
  };
  for (const std::string &Form : Forms) {
    // Differs from Value in the lowest bit, so a conversion that reports success without writing
    // is caught.
    std::int32_t Back = Value ^ 1;
    if (!TryStrToInt(Form, Back) || Back != Value)
      Fail("no round trip", Form);
  }

  // Values just outside the range are rare in random text: shifting the
  // value by 2^31 or the pattern by 2^32 brings both limits near every input.
  for (const std::int64_t Shifted : {Wide - 2147483648, Wide + 2147483648})
    CheckAgainstReference(Spaces + Zeros + std::to_string(Shifted), Value);
  // Zeros at the end multiply the pattern by 16 each: 80000000 with one more has nine digits and
  // must be refused, while 5 becomes 50 and still fits.
  CheckAgainstReference(Spaces + "$" + Hex(Pattern, Upper) + Zeros, Value);
  CheckAgainstReference(Spaces + "$1" + Zeros + Hex(Pattern, Upper), Value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char *>(Data), Size);
  // The starting value varies with the first byte and stays within int, at most 255 * 7919 =
  // 2019345; an empty input has no byte to read.
  CheckAgainstReference(Text, Size >= 1 ? Data[0] * 7919 : 12345);
  if (Size >= 5) {
    // Each byte is made unsigned before its shift, as a promoted int could overflow at 24 bits.
    const auto Bits = static_cast<std::uint32_t>(Data[0]) | static_cast<std::uint32_t>(Data[1]) << 8 |
                      static_cast<std::uint32_t>(Data[2]) << 16 | static_cast<std::uint32_t>(Data[3]) << 24;
    const std::int32_t Value = Bits < 0x80000000u
                                   ? static_cast<std::int32_t>(Bits)
                                   : static_cast<std::int32_t>(static_cast<std::int64_t>(Bits) - 0x100000000);
    CheckRoundTrip(Value, Data[4]);
  }
  return 0;
}
