// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The smallest whole selling price, in adena, at which the batch does not
// lose money: the least SellPrice in 0..2147483647 whose Profit, as
// CalculateBatch computes it for the same texts, type and flag, is >= 0.
//
// It is searched for on CalculateBatch itself, so it agrees with the window at
// every rounding edge. The search may halve the range because Profit never
// falls as the selling price rises: every step rounds monotonically.
//
//   ("100", "200", "1000", stSpsD, false) -> 5     cost 5 exactly
//   ("100", "3000", "300", stSpsB, false) -> 31    cost 30.000000000000004, shown as 30
//   ("1", "1", "1", -1, false)            -> 0     nothing selected costs nothing
//
// Empty when the texts do not convert, fail the range check, or (which no shot
// type can reach) no selling price up to 2147483647 breaks even.
std::optional<std::int32_t> BreakEvenPrice(std::string_view OreText, std::string_view CrystalText,
                                           std::string_view CountText, std::int32_t ShotIndex, bool Blessed);
