// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "calc/batch.h"
#include "calc/breakeven.h"
#include "calc/format.h"
#include "calc/shots.h"

namespace {

double ProfitAt(const std::string &Ore, const std::string &Crystal, const std::string &Count,
                std::int64_t Sell, std::int32_t Index, bool Blessed) {
  const TCalcOutcome Outcome = CalculateBatch(Ore, Crystal, Count, std::to_string(Sell), Index, Blessed);
  return std::get<TCalcResult>(Outcome).Profit;
}

double CostAt(const std::string &Ore, const std::string &Crystal, std::int32_t Index, bool Blessed) {
  return std::get<TCalcResult>(CalculateBatch(Ore, Crystal, "1", "0", Index, Blessed)).CostPerShot;
}

// Where the cost lands on a whole number only in plain double arithmetic, or
// only in the window's: the price a naive formula gives is one adena off.
TEST(BreakEvenPrice, RoundingEdges) {
  struct Case {
    const char *Name;
    std::int32_t Ore, Crystal, Count, Index;
    double NaiveCost; // the cost computed in double arithmetic throughout
    std::int32_t Expected;
  };
  const Case Cases[] = {
      // Shown as cost 30, and double arithmetic gives exactly 30: selling at 30 still loses.
      {"SpS B-grade cost just above 30", 100, 3000, 300, stSpsB, 100 * 0.1 + 3000 * (1.0 / 150), 31},
      // Exactly 205 in the window; double arithmetic lands above 205 and would ask 206.
      {"SS D-grade cost exactly 205", 580, 19920, 72994, stSsD, 580 * 0.01 + 19920 * 0.01, 205},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    const std::string Ore = std::to_string(C.Ore), Crystal = std::to_string(C.Crystal),
                      Count = std::to_string(C.Count);
    EXPECT_EQ(BreakEvenPrice(Ore, Crystal, Count, C.Index, false), C.Expected);
    EXPECT_NE(std::ceil(C.NaiveCost), C.Expected);
    EXPECT_LT(ProfitAt(Ore, Crystal, Count, C.Expected - 1, C.Index, false), 0);
    EXPECT_GE(ProfitAt(Ore, Crystal, Count, C.Expected, C.Index, false), 0);
  }
  // The cost the window shows is no guide either: "30" there, but 30 loses.
  EXPECT_EQ(FormatResultNumber(CostAt("100", "3000", stSpsB, false)), "30");
}

// Over every recipe and a square of prices, the search agrees with the
// ceiling of the window's own CostPerShot, and the price found is the first
// that does not lose: the ceiling of the rounded cost cannot be one off.
TEST(BreakEvenPrice, ExhaustiveOverPrices) {
  constexpr std::int32_t Limit = 100;
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    for (const bool Blessed : {false, true}) {
      if (Blessed && GetShotRates(Index, true) == GetShotRates(Index, false)) {
        continue;
      }
      for (std::int32_t Ore = 1; Ore <= Limit; ++Ore) {
        for (std::int32_t Crystal = 1; Crystal <= Limit; ++Crystal) {
          const std::string OreText = std::to_string(Ore), CrystalText = std::to_string(Crystal);
          const auto Price = BreakEvenPrice(OreText, CrystalText, "7", Index, Blessed);
          const double Cost = CostAt(OreText, CrystalText, Index, Blessed);
          ASSERT_TRUE(Price.has_value());
          ASSERT_EQ(*Price, std::ceil(Cost))
              << ShotItemTexts[static_cast<std::size_t>(Index)] << (Blessed ? " Blessed" : "") << " ore "
              << Ore << " crystal " << Crystal;
          ASSERT_GE(ProfitAt(OreText, CrystalText, "7", *Price, Index, Blessed), 0);
          if (*Price > 0) {
            ASSERT_LT(ProfitAt(OreText, CrystalText, "7", *Price - 1, Index, Blessed), 0);
          }
        }
      }
    }
  }
}

TEST(BreakEvenPrice, Extremes) {
  struct Case {
    const char *Name;
    const char *Ore, *Crystal, *Count;
    std::int32_t Index;
    bool Blessed;
    std::optional<std::int32_t> Expected;
  };
  const Case Cases[] = {
      {"nothing selected costs nothing", "1", "1", "1", -1, false, 0},
      {"index outside the list", "5", "5", "5", 10, true, 0},
      {"dearest recipe at the highest prices", "2147483647", "2147483647", "2147483647", stSpsA, true,
       773094113},
      {"hexadecimal and spaces as the window reads them", "  $64", "xC8", "0X3E8", stSpsD, false, 5},
      {"not an integer", "12 ", "1", "1", stSpsD, false, std::nullopt},
      {"price out of range", "0", "1", "1", stSpsD, false, std::nullopt},
      {"count out of range", "1", "1", "$FFFFFFFF", stSpsD, false, std::nullopt},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(BreakEvenPrice(C.Ore, C.Crystal, C.Count, C.Index, C.Blessed), C.Expected);
  }
}

} // namespace
