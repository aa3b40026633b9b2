// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/shots.h"

// The batch calculation behind the calculate button: four entered texts, a
// shot type and the Blessed flag in; the cost of one shot, the materials and
// cost of the batch, the profit and a verdict out.

// The four entered values, in the order they are converted.
struct TCalcInput {
  std::int32_t OrePrice = 0;     // adena per unit of ore
  std::int32_t CrystalPrice = 0; // adena per grade crystal
  std::int32_t ShotCount = 0;    // shots to craft
  std::int32_t SellPrice = 0;    // adena one shot sells for
};

// The verdict on a batch's profit; its words are VerdictText (calc/texts.h).
enum class TVerdict {
  Ill,        // Profit < 0
  NotSerious, // 0 <= Profit <= 100
  Low,        // 100 < Profit <= 1000
  GoSell,     // 1000 < Profit
};

struct TCalcResult {
  double CostPerShot = 0;
  double OreNeeded = 0;
  double CrystalsNeeded = 0;
  double TotalCost = 0;
  double Profit = 0;
  TVerdict Verdict = TVerdict::NotSerious; // VerdictFor(Profit)
};

// A text that is not a 32-bit integer. Message is
// "'<text>' is not a valid integer value" with the text exactly as entered;
// Text is that text, for a front end that must show it otherwise (a terminal
// must not receive its control characters as they are).
struct TConversionError {
  std::string Message;
  std::string Text;
};

// A price or count below 1, or a selling price below 0.
struct TRangeError {};

using TCalcOutcome = std::variant<TCalcResult, TConversionError, TRangeError>;

// The whole request, in this order, stopping at the first failure:
//  1. OreText, CrystalText, CountText are converted by TryStrToInt; the first
//     that fails gives TConversionError for that text.
//  2. An empty SellText is 0; any other is converted the same way.
//  3. OrePrice, CrystalPrice, ShotCount >= 1 and SellPrice >= 0, else TRangeError.
//  4. Rates are GetShotRates(ShotIndex, Blessed); nothing selected means rates
//     of 0, which is not an error. Then ComputeBatch.
//
//   ("100", "200", "1000", "10", stSpsD, false) -> cost 5, ore 30, crystals 10,
//                                                 total 5000, profit 5000, GoSell
//   ("", "x", "y", "z", ...)                   -> TConversionError "'' is not a valid integer value"
//   ("0", "1", "1", "0", ...)                  -> TRangeError
TCalcOutcome CalculateBatch(std::string_view OreText, std::string_view CrystalText,
                            std::string_view CountText, std::string_view SellText, std::int32_t ShotIndex,
                            bool Blessed);

// The arithmetic, on values already checked. Each step rounds to a 64-bit
// significand (TExtended) exactly where the x87 extended format would, ties
// to even, and only the named result is rounded to a double:
//   CostPerShot    = double(ext(ext(OrePrice * OrePerShot) + ext(CrystalPrice * CrystalsPerShot)))
//   OreNeeded      = double(ext(ShotCount * OrePerShot))
//   CrystalsNeeded = double(ext(ShotCount * CrystalsPerShot))
//   TotalCost      = double(ext(ShotCount * CostPerShot))
//   Profit         = double(ext(ext(SellPrice - CostPerShot) * ShotCount))
// These points decide visible digits: "SpS B-grade" with 100, 3000, 300, 30
// costs 30.000000000000004 and profits -1.0658e-12 (Ill), where
// double arithmetic throughout would give exactly 0.
TCalcResult ComputeBatch(const TCalcInput &Input, const TShotRates &Rates);

// The verdict for a profit, compared on the double against exactly 0, 100, 1000:
//   -1e-300 -> Ill    -0 and 0 -> NotSerious    100 -> NotSerious    1000 -> Low
TVerdict VerdictFor(double Profit);
