// SPDX-License-Identifier: MIT
#include "calc/batch.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "calc/format.h"

namespace {

// Runs CalculateBatch on the texts a user would type and checks the answer: a TCalcResult, a
// TConversionError or a TRangeError. Results are compared mainly through FormatResultNumber, as
// displayed, with one test on the exact doubles behind that text. Two tables drive the loops, one
// of batches that succeed and one of inputs that fail, and VerdictFor is tested directly at its
// thresholds. Each row's name goes into the trace, so a failure says which row it came from.
struct TBatchCase {
  const char *Name;
  const char *Ore;
  const char *Crystal;
  const char *Count;
  const char *Sell;
  // Index of the shot type. With -1 nothing is selected, and the cost and the amounts needed come
  // out as 0.
  std::int32_t Type;
  bool Blessed;
  // As the labels show them: cost, ore, crystals, total, profit; then the verdict.
  const char *Cost;
  const char *OreNeeded;
  const char *CrystalsNeeded;
  const char *Total;
  const char *Profit;
  TVerdict Verdict;
};

// The first row worked through: 1000 shots need 30 ore and 10 crystals, so one shot costs 0.03 *
// 100 + 0.01 * 200 = 5, the batch costs 5000, and selling at 10 earns (10 - 5) * 1000 = 5000. The
// blessed form needs 80 and 20, so a shot costs 8 + 4 = 12 and the same price loses 2000.
const TBatchCase BatchCases[] = {
    {"SpS D", "100", "200", "1000", "10", stSpsD, false, "5", "30", "10", "5000", "5000", TVerdict::GoSell},
    {"SpS D blessed", "100", "200", "1000", "10", stSpsD, true, "12", "80", "20", "12000", "-2000",
     TVerdict::Ill},
    {"SS C thirds", "1", "1", "1000", "0", stSsC, false, "0.02", "16.6666666666667", "3.33333333333333", "20",
     "-20", TVerdict::Ill},
    {"SS C single shot", "1", "1", "1", "0", stSsC, false, "0.02", "0.0166666666666667",
     "0.00333333333333333", "0.02", "-0.02", TVerdict::Ill},
    // Extended precision pushes the cost just above 30 and the profit below 0;
    // doubles throughout would give 0 and the other verdict.
    {"SpS B rounding", "100", "3000", "300", "30", stSpsB, false, "30", "30", "2", "9000",
     "-1.06581410364015E-12", TVerdict::Ill},
    {"SS D rounding", "16", "614", "111704", "6", stSsD, false, "6.3", "1117.04", "1117.04", "703735.2",
     "-33511.2", TVerdict::Ill},
    {"SS D exact cost", "580", "19920", "72994", "205", stSsD, false, "205", "729.94", "729.94", "14963770",
     "0", TVerdict::NotSerious},
    {"blessed ignored for SS", "100", "200", "1000", "10", stSsD, true, "3", "10", "10", "3000", "7000",
     TVerdict::GoSell},
    {"nothing selected", "100", "200", "40", "25", -1, true, "0", "0", "0", "0", "1000", TVerdict::Low},
    {"profit exactly 100", "5", "5", "10", "10", -1, false, "0", "0", "0", "0", "100", TVerdict::NotSerious},
    {"empty sell, nothing selected", "5", "5", "10", "", -1, false, "0", "0", "0", "0", "0",
     TVerdict::NotSerious},
    {"empty sell costs", "5", "5", "10", "", stSsS, false, "0.82", "1.6", "0.04", "8.2", "-8.2",
     TVerdict::Ill},
    {"largest batch", "1", "1", "2147483647", "2147483647", -1, false, "0", "0", "0", "0",
     "4.61168601413242E18", TVerdict::GoSell},
    {"hex and spaces", "  $64", "x0C8", "0X3E8", "+10", stSpsD, false, "5", "30", "10", "5000", "5000",
     TVerdict::GoSell},
};

TEST(CalculateBatch, GivesTheResultsThePlayerSees) {
  for (const TBatchCase &Case : BatchCases) {
    SCOPED_TRACE(Case.Name);
    const TCalcOutcome Outcome =
        CalculateBatch(Case.Ore, Case.Crystal, Case.Count, Case.Sell, Case.Type, Case.Blessed);
    // get_if gives null when the outcome holds an error. The ASSERT then leaves the whole test, so
    // the remaining rows do not run, but nothing dereferences a null pointer.
    const auto *Result = std::get_if<TCalcResult>(&Outcome);
    ASSERT_NE(Result, nullptr);
    // The text is shorter than the double: a cost of 30.000000000000004 also shows as "30". The
    // exact value is checked in the next test.
    EXPECT_EQ(FormatResultNumber(Result->CostPerShot), Case.Cost);
    EXPECT_EQ(FormatResultNumber(Result->OreNeeded), Case.OreNeeded);
    EXPECT_EQ(FormatResultNumber(Result->CrystalsNeeded), Case.CrystalsNeeded);
    EXPECT_EQ(FormatResultNumber(Result->TotalCost), Case.Total);
    EXPECT_EQ(FormatResultNumber(Result->Profit), Case.Profit);
    EXPECT_EQ(Result->Verdict, Case.Verdict);
  }
}

// The displayed cost of 30 is really 30 + 2^-48, and both later figures must start from that
// double. The excess times 300 is about 1.07e-12, more than half the 2^-39 spacing of doubles near
// 9000, so the total moves up to the next double. The profit is -300 * 2^-48, not 0.
TEST(CalculateBatch, TotalAndProfitUseTheRoundedCost) {
  const auto Outcome = CalculateBatch("100", "3000", "300", "30", stSpsB, false);
  // A reference into Outcome, which therefore needs a name to stay alive. std::get throws if the
  // calculation failed.
  const TCalcResult &Result = std::get<TCalcResult>(Outcome);
  // Exact comparison is intended: a tolerance would accept 30 and hide the difference under test.
  EXPECT_EQ(Result.CostPerShot, 30.000000000000004);
  EXPECT_EQ(Result.TotalCost, 9000.000000000002);
  EXPECT_LT(Result.Profit, 0);
}

struct TFailureCase {
  const char *Name;
  std::string Ore, Crystal, Count, Sell;
  const char *Message; // nullptr for the out-of-range failure
};

// The order of checks shows in rows with several faults. All four texts are converted first, in
// the order ore, crystal, count, sell, and the range is looked at only afterwards: with "0", "0",
// "0", "-$1F" the message names the sell text. "$FFFFFFFF" converts, to -1, and so fails on the
// range, while "2147483648" does not fit and fails as text.
const TFailureCase FailureCases[] = {
    {"empty ore first", "", "x", "y", "z", "'' is not a valid integer value"},
    {"crystal checked before the range", "0", "abc", "1", "1", "'abc' is not a valid integer value"},
    {"count keeps its spaces", "1", "1", " 12 ", "1", "' 12 ' is not a valid integer value"},
    {"sell converted last", "1", "1", "1", "1.5", "'1.5' is not a valid integer value"},
    {"bad sell before a bad range", "0", "0", "0", "-$1F", "'-$1F' is not a valid integer value"},
    {"one past max", "2147483648", "1", "1", "1", "'2147483648' is not a valid integer value"},
    {"markup stays text", "<b>1</b>", "1", "1", "1", "'<b>1</b>' is not a valid integer value"},
    {"invalid utf-8 passes through", "\xFF\xFE", "1", "1", "1", "'\xFF\xFE' is not a valid integer value"},
    {"ore zero", "0", "1", "1", "0", nullptr},
    {"crystal zero", "1", "0", "1", "0", nullptr},
    {"count zero", "1", "1", "0", "0", nullptr},
    {"sell negative", "1", "1", "1", "-1", nullptr},
    {"hex minus one", "$FFFFFFFF", "1", "1", "0", nullptr},
    {"most negative", "-2147483648", "1", "1", "0", nullptr},
};

TEST(CalculateBatch, FailsOnTheFirstBadTextThenOnTheRange) {
  for (const TFailureCase &Case : FailureCases) {
    SCOPED_TRACE(Case.Name);
    // Type and blessed stay fixed, so the four texts alone decide the outcome.
    const TCalcOutcome Outcome = CalculateBatch(Case.Ore, Case.Crystal, Case.Count, Case.Sell, stSpsD, false);
    // A row with a message expects a conversion error with exactly that text; a row without one
    // expects the range error, of which only the kind is checked.
    if (Case.Message) {
      const auto *Error = std::get_if<TConversionError>(&Outcome);
      ASSERT_NE(Error, nullptr);
      EXPECT_EQ(Error->Message, Case.Message);
    } else {
      EXPECT_TRUE(std::holds_alternative<TRangeError>(Outcome));
    }
  }
}

TEST(CalculateBatch, CarriesAHugeTextIntoTheMessageWhole) {
  // All digits, yet far too large for 32 bits, so the conversion fails and the whole text has to
  // reappear between the quotes.
  const std::string Huge(100000, '7');
  const TCalcOutcome Outcome = CalculateBatch("1", Huge, "1", "1", stSpsD, false);
  const auto *Error = std::get_if<TConversionError>(&Outcome);
  ASSERT_NE(Error, nullptr);
  EXPECT_EQ(Error->Message, "'" + Huge + "' is not a valid integer value");
}

// nextafter gives the neighbouring double, so each threshold is tested with no gap: 0 and 100
// belong to NotSerious, 1000 to Low, and the next double beyond each gets the other verdict.
TEST(VerdictFor, ComparesTheDoubleWithTheExactThresholds) {
  const double Inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(VerdictFor(std::nextafter(0.0, -Inf)), TVerdict::Ill);
  // Negative zero compares equal to zero, so it is not a loss.
  EXPECT_EQ(VerdictFor(-0.0), TVerdict::NotSerious);
  EXPECT_EQ(VerdictFor(0.0), TVerdict::NotSerious);
  EXPECT_EQ(VerdictFor(100.0), TVerdict::NotSerious);
  EXPECT_EQ(VerdictFor(std::nextafter(100.0, Inf)), TVerdict::Low);
  EXPECT_EQ(VerdictFor(1000.0), TVerdict::Low);
  EXPECT_EQ(VerdictFor(std::nextafter(1000.0, Inf)), TVerdict::GoSell);
}

} // namespace
