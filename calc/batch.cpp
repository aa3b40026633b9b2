// SPDX-License-Identifier: MIT
#include "calc/batch.h"

#include <utility>

#include "calc/extended.h"
#include "calc/strtoint.h"

namespace {

// The fixed words around the text take 31 characters, so reserving 32 extra builds the message in
// one allocation. Both strings are copies, so the error doesn't depend on the caller's buffer.
TConversionError NotAnInteger(std::string_view Text) {
  std::string Message;
  Message.reserve(Text.size() + 32);
  Message += '\'';
  Message += Text;
  Message += "' is not a valid integer value";
  return {std::move(Message), std::string(Text)};
}

} // namespace

// Tested from the highest limit down, so each test relies on those above it having failed. A NaN
// fails all three and ends as Ill.
TVerdict VerdictFor(double Profit) {
  if (Profit > 1000)
    return TVerdict::GoSell;
  if (Profit > 100)
    return TVerdict::Low;
  if (Profit >= 0)
    return TVerdict::NotSerious;
  return TVerdict::Ill;
}

TCalcResult ComputeBatch(const TCalcInput &Input, const TShotRates &Rates) {
  const TExtended Ore = ExtFromDouble(Rates.OrePerShot);
  const TExtended Crystals = ExtFromDouble(Rates.CrystalsPerShot);
  const TExtended Count = ExtFromInt(Input.ShotCount);

  TCalcResult Result;
  Result.CostPerShot = ExtToDouble(
      ExtAdd(ExtMul(ExtFromInt(Input.OrePrice), Ore), ExtMul(ExtFromInt(Input.CrystalPrice), Crystals)));
  // Restarts from the rounded double, not the extended sum, so total and profit use the very cost
  // that is reported: 30 - 30.000000000000004, times 300, gives the -1.0658e-12.
  const TExtended Cost = ExtFromDouble(Result.CostPerShot);
  Result.OreNeeded = ExtToDouble(ExtMul(Count, Ore));
  Result.CrystalsNeeded = ExtToDouble(ExtMul(Count, Crystals));
  Result.TotalCost = ExtToDouble(ExtMul(Count, Cost));
  Result.Profit = ExtToDouble(ExtMul(ExtSub(ExtFromInt(Input.SellPrice), Cost), Count));
  Result.Verdict = VerdictFor(Result.Profit);
  return Result;
}

TCalcOutcome CalculateBatch(std::string_view OreText, std::string_view CrystalText,
                            std::string_view CountText, std::string_view SellText, std::int32_t ShotIndex,
                            bool Blessed) {
  TCalcInput Input;
  if (!TryStrToInt(OreText, Input.OrePrice))
    return NotAnInteger(OreText);
  if (!TryStrToInt(CrystalText, Input.CrystalPrice))
    return NotAnInteger(CrystalText);
  if (!TryStrToInt(CountText, Input.ShotCount))
    return NotAnInteger(CountText);
  // An empty text skips the conversion and leaves SellPrice at its initial 0.
  if (!SellText.empty() && !TryStrToInt(SellText, Input.SellPrice))
    return NotAnInteger(SellText);

  // Checked only after all four conversions: "0" for ore with "x" for count gives the conversion
  // error.
  if (Input.OrePrice < 1 || Input.CrystalPrice < 1 || Input.ShotCount < 1 || Input.SellPrice < 0)
    return TRangeError{};

  return ComputeBatch(Input, GetShotRates(ShotIndex, Blessed));
}
