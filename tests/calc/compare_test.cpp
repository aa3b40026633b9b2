// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/breakeven.h"
#include "calc/compare.h"
#include "calc/comparetable.h"
#include "calc/shots.h"

namespace {

// Checks the comparison of shot types against the single calculation it must agree with. The first
// two tests run the same input sets through CompareShotTypes: one recomputes each row with
// CalculateBatch and BreakEvenPrice, the other walks the rows in order. The remaining tests cover
// inputs that yield an error in place of rows, and the headings and cell texts the table makes
// from a row.
struct Inputs {
  const char *Name;
  // Kept as text because conversion is part of what is tested: "$64" is hexadecimal for 100.
  const char *Ore, *Crystal, *Count, *Sell;
};

// The worked example, one with rows of equal profit (SpS D-grade and SS
// S-grade cost the same at 3 and 65), and a loss on every row.
constexpr Inputs Cases[] = {
    {"worked example", "100", "3000", "300", "30"},
    {"equal profits", "3", "65", "1000", "1"},
    {"nothing sells", "$64", " 200", "7", ""},
};

TEST(CompareShotTypes, EveryTypeOnceWithItsOwnCalculation) {
  for (const Inputs &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCompareOutcome Outcome = CompareShotTypes(Case.Ore, Case.Crystal, Case.Count, Case.Sell);
    const auto &Rows = std::get<std::vector<TCompareRow>>(Outcome);

    std::set<std::pair<std::int32_t, bool>> Seen;
    for (const TCompareRow &Row : Rows) {
      // insert() reports false for a pair already present, so a repeated row fails here.
      EXPECT_TRUE(Seen.insert({Row.ShotIndex, Row.Blessed}).second) << Row.ShotIndex;
      const TCalcResult Expected = std::get<TCalcResult>(
          CalculateBatch(Case.Ore, Case.Crystal, Case.Count, Case.Sell, Row.ShotIndex, Row.Blessed));
      // Exact equality, with no tolerance: a row rounded at different steps than the single
      // calculation would fail.
      EXPECT_EQ(Row.Result.Profit, Expected.Profit);
      EXPECT_EQ(Row.Result.CostPerShot, Expected.CostPerShot);
      EXPECT_EQ(Row.BreakEven,
                BreakEvenPrice(Case.Ore, Case.Crystal, Case.Count, Row.ShotIndex, Row.Blessed));
    }
    // Ten types and the Blessed form of the five Spiritshots, which alone have rates of their own.
    EXPECT_EQ(Rows.size(), 15u);
    for (std::int32_t Index = stSpsD; Index <= stSpsS; ++Index) {
      EXPECT_TRUE(Seen.count({Index, true})) << Index;
    }
  }
}

TEST(CompareShotTypes, BestFirstAndEqualProfitsInListOrder) {
  int Ties = 0;
  for (const Inputs &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Rows =
        std::get<std::vector<TCompareRow>>(CompareShotTypes(Case.Ore, Case.Crystal, Case.Count, Case.Sell));
    // Comparing neighbours is enough, since the order is transitive.
    for (std::size_t I = 1; I < Rows.size(); ++I) {
      const TCompareRow &Above = Rows[I - 1];
      const TCompareRow &Below = Rows[I];
      EXPECT_GE(Above.Result.Profit, Below.Result.Profit) << I;
      if (Above.Result.Profit == Below.Result.Profit) {
        ++Ties;
        // Pairs compare by index first, then false before true, so a type's plain form precedes
        // its Blessed one. The strict comparison also rejects a repeated row.
        EXPECT_LT(std::pair(Above.ShotIndex, Above.Blessed), std::pair(Below.ShotIndex, Below.Blessed)) << I;
      }
    }
  }
  EXPECT_GT(Ties, 0) << "no case has rows of equal profit, so their order went untested";
}

TEST(CompareShotTypes, FailsAsTheCalculationFails) {
  const TCompareOutcome Conversion = CompareShotTypes("100", "12 ", "1", "1");
  // ASSERT ends the test here, before std::get would throw on the wrong alternative.
  ASSERT_TRUE(std::holds_alternative<TConversionError>(Conversion));
  EXPECT_EQ(std::get<TConversionError>(Conversion).Message, "'12 ' is not a valid integer value");
  EXPECT_TRUE(std::holds_alternative<TRangeError>(CompareShotTypes("0", "1", "1", "1")));
  EXPECT_TRUE(std::holds_alternative<TRangeError>(CompareShotTypes("1", "1", "1", "-1")));
}

TEST(CompareTable, ColumnsAndCellsOfOneRow) {
  std::vector<std::string_view> Headings;
  std::string Kinds;
  for (const TCompareColumn &Column : CompareColumns) {
    Headings.push_back(Column.Heading);
    // One letter per column, so a single string checks both the flags and their order.
    Kinds += Column.Number ? 'n' : 't';
  }
  EXPECT_EQ(Headings,
            (std::vector<std::string_view>{"Тип таблеток", "Blessed", "Себестоимость", "Руды", "Кристаллов",
                                           "Стоимость всех", "Навар", "Диагноз", "Безубыточная цена"}));
  EXPECT_EQ(Kinds, "ttnnnnntn");

  const auto Rows = std::get<std::vector<TCompareRow>>(CompareShotTypes("100", "3000", "300", "30"));
  ASSERT_EQ(Rows.front().ShotIndex, stSsC);
  // 5 ore at 100 and 1 crystal at 3000 cost 3500; 300 shots sold at 30 bring 9000, leaving 5500.
  // 3500 / 300 is 11.67, so 12 is the first whole price without a loss.
  EXPECT_EQ(CompareRowCells(Rows.front(), U','), (TCompareCells{"SS C-grade", "нет", "11,6666666666667", "5",
                                                                "1", "3500", "5500", "Иди банчить", "12"}));

  // A Blessed row, and a break-even price that no whole price reaches.
  TCompareRow Blessed{stSpsB, true, Rows.front().Result, std::nullopt};
  // The result is the same as above, so the cost differs only in its decimal separator.
  const TCompareCells Cells = CompareRowCells(Blessed, U'.');
  EXPECT_EQ((std::pair{Cells[0], Cells[1]}), (std::pair<std::string, std::string>{"SpS B-grade", "да"}));
  EXPECT_EQ(Cells[2], "11.6666666666667");
  EXPECT_EQ(Cells.back(), "");
}

} // namespace
