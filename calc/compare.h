// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/batch.h"

// Every shot type side by side for the same four texts: the answer to "which
// shot pays best at these prices, and from what selling price does each one
// break even".

struct TCompareRow {
  std::int32_t ShotIndex = -1;
  bool Blessed = false;
  TCalcResult Result;
  std::optional<std::int32_t> BreakEven; // BreakEvenPrice for the same texts, type and flag
};

using TCompareOutcome = std::variant<std::vector<TCompareRow>, TConversionError, TRangeError>;

// One row for each shot type in list order, and one for its Blessed form where
// that has rates of its own (the Spiritshots), each as CalculateBatch gives it.
// The rows are sorted by profit, highest first; rows of equal profit keep that
// order (type by type, the plain form before the Blessed one).
//
// The texts fail, if at all, as CalculateBatch fails on them for any type: the
// failure is returned instead of rows.
//   ("100", "3000", "300", "30") -> 15 rows, "SS C-grade" first with profit 5500
//   ("0", "1", "1", "1")         -> TRangeError
TCompareOutcome CompareShotTypes(std::string_view OreText, std::string_view CrystalText,
                                 std::string_view CountText, std::string_view SellText);
