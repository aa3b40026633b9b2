// SPDX-License-Identifier: MIT
// CalculateBatch on arbitrary texts, indices and flags: the first text that
// does not convert decides, then the range; a conversion message carries the
// text byte for byte; every result is finite, has the verdict its profit
// implies and equals the exact reference.
//
// Input: a flag byte, a 32-bit index (little-endian), then the ore, crystal
// and count texts, each after a length byte, and the rest as the sell text.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/batch.h"
#include "calc/texts.h"
#include "fuzz/int_reference.h"
#include "tests/calc/exact_reference.h"

namespace {

struct TReader {
  const std::uint8_t *Data;
  std::size_t Size;

  std::uint8_t Byte() {
    if (Size == 0)
      return 0;
    --Size;
    return *Data++;
  }
  std::string_view Text(std::size_t Length) {
    Length = Length < Size ? Length : Size;
    const std::string_view Result(reinterpret_cast<const char *>(Data), Length);
    Data += Length;
    Size -= Length;
    return Result;
  }
};

[[noreturn]] void Fail(const char *What, const std::string_view (&Texts)[4], std::int32_t Index,
                       bool Blessed) {
  std::fprintf(stderr, "batch_fuzz: %s; index %d%s, texts", What, static_cast<int>(Index),
               Blessed ? " blessed" : "");
  for (std::string_view Text : Texts) {
    std::fprintf(stderr, " \"");
    for (char Byte : Text) {
      const auto C = static_cast<unsigned char>(Byte);
      std::fprintf(stderr, C >= 0x20 && C < 0x7F && C != '"' && C != '\\' ? "%c" : "\\x%02X", C);
    }
    std::fprintf(stderr, "\"");
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

bool Same(double A, double B) { return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  TReader In{Data, Size};
  const std::uint8_t Flags = In.Byte();
  std::uint32_t Raw = 0;
  for (int I = 0; I < 4; ++I)
    Raw |= static_cast<std::uint32_t>(In.Byte()) << (8 * I);
  // Mostly the list's own range, -1 to 10; sometimes any 32-bit index.
  const std::int32_t Index =
      (Flags & 2u) != 0 ? std::bit_cast<std::int32_t>(Raw) : static_cast<std::int32_t>(Raw % 12) - 1;
  const bool Blessed = (Flags & 1u) != 0;
  std::string_view Texts[4];
  for (int I = 0; I < 3; ++I)
    Texts[I] = In.Text(In.Byte());
  Texts[3] = In.Text(In.Size);

  const TCalcOutcome Outcome = CalculateBatch(Texts[0], Texts[1], Texts[2], Texts[3], Index, Blessed);

  std::int32_t Values[4] = {};
  for (int I = 0; I < 4; ++I) {
    if (I == 3 && Texts[3].empty())
      break;
    const std::optional<std::int32_t> Value = reference::ReadInteger(Texts[I]);
    if (Value) {
      Values[I] = *Value;
      continue;
    }
    const auto *Error = std::get_if<TConversionError>(&Outcome);
    if (!Error)
      Fail("no conversion failure for the first bad text", Texts, Index, Blessed);
    if (Error->Message != "'" + std::string(Texts[I]) + "' is not a valid integer value")
      Fail("conversion message does not carry the text", Texts, Index, Blessed);
    return 0;
  }

  if (Values[0] < 1 || Values[1] < 1 || Values[2] < 1 || Values[3] < 0) {
    if (!std::holds_alternative<TRangeError>(Outcome))
      Fail("no range failure", Texts, Index, Blessed);
    return 0;
  }

  const auto *Result = std::get_if<TCalcResult>(&Outcome);
  if (!Result)
    Fail("no result for good input", Texts, Index, Blessed);
  for (const TResultLine &Line : ResultLines)
    if (!std::isfinite(Result->*Line.Member))
      Fail("result not finite", Texts, Index, Blessed);
  if (Result->Verdict != exact::Verdict(Result->Profit))
    Fail("verdict does not follow the profit", Texts, Index, Blessed);
  const TCalcResult Want =
      exact::Batch({Values[0], Values[1], Values[2], Values[3]}, GetShotRates(Index, Blessed));
  for (const TResultLine &Line : ResultLines)
    if (!Same(Result->*Line.Member, Want.*Line.Member))
      Fail("differs from the exact reference", Texts, Index, Blessed);
  return 0;
}
