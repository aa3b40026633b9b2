// SPDX-License-Identifier: MIT
#include "calc/compare.h"

#include <algorithm>

#include "calc/breakeven.h"
#include "calc/shots.h"

// Runs one set of texts through CalculateBatch for each shot type, plain and Blessed, and returns
// the rows by falling profit, each with its break-even price. A conversion or range failure ends
// the whole comparison, with no partial rows.
TCompareOutcome CompareShotTypes(std::string_view OreText, std::string_view CrystalText,
                                 std::string_view CountText, std::string_view SellText) {
  std::vector<TCompareRow> Rows;
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    for (const bool Blessed : {false, true}) {
      // Equal rates would only repeat the plain row, so the Blessed one is dropped.
      if (Blessed && GetShotRates(Index, true) == GetShotRates(Index, false)) {
        continue;
      }
      TCalcOutcome Outcome = CalculateBatch(OreText, CrystalText, CountText, SellText, Index, Blessed);
      if (auto *Failure = std::get_if<TConversionError>(&Outcome)) {
        return std::move(*Failure);
      }
      if (std::holds_alternative<TRangeError>(Outcome)) {
        return TRangeError{};
      }
      Rows.push_back({Index, Blessed, std::get<TCalcResult>(Outcome),
                      BreakEvenPrice(OreText, CrystalText, CountText, Index, Blessed)});
    }
  }
  // Stable, so equal profits keep type order, plain before Blessed.
  std::stable_sort(Rows.begin(), Rows.end(), [](const TCompareRow &A, const TCompareRow &B) {
    return A.Result.Profit > B.Result.Profit;
  });
  return Rows;
}
