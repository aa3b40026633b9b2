// SPDX-License-Identifier: MIT
#include "calc/breakeven.h"

#include <charconv>
#include <limits>
#include <variant>

#include "calc/batch.h"

std::optional<std::int32_t> BreakEvenPrice(std::string_view OreText, std::string_view CrystalText,
                                           std::string_view CountText, std::int32_t ShotIndex, bool Blessed) {
  const auto BreaksEven = [&](std::int32_t Price) {
    char Text[16];
    const auto End = std::to_chars(Text, Text + sizeof Text, Price).ptr;
    const TCalcOutcome Outcome =
        CalculateBatch(OreText, CrystalText, CountText,
                       std::string_view(Text, static_cast<std::size_t>(End - Text)), ShotIndex, Blessed);
    const auto *Result = std::get_if<TCalcResult>(&Outcome);
    return Result != nullptr && Result->Profit >= 0;
  };

  std::int32_t Low = 0;
  std::int32_t High = std::numeric_limits<std::int32_t>::max();
  // Also empty when the texts fail: then no price gives a result at all.
  if (!BreaksEven(High)) {
    return std::nullopt;
  }
  // Invariant: High breaks even; every price below Low does not.
  while (Low < High) {
    const std::int32_t Middle = Low + (High - Low) / 2;
    if (BreaksEven(Middle)) {
      High = Middle;
    } else {
      Low = Middle + 1;
    }
  }
  return High;
}
