// SPDX-License-Identifier: MIT
#include "calc/extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "calc/batch.h"
#include "calc/compat.h"
#include "calc/format.h"
#include "calc/texts.h"
#include "tests/calc/exact_reference.h"
#include "tests/calc/seed.h"

namespace {

// Checks the software extended-precision arithmetic and ComputeBatch, first on hand-worked values
// and then on a million random inputs per test. The exact reference has worked cases of its own,
// because two of the random tests take its answers as the expected ones. A random test reads a
// seed, draws its cases from one generator, computes each result both ways and stops at the first
// mismatch, printing the seed, case number and inputs. The cases share that one stream, so adding
// or removing a draw changes those that follow. Many doubles are compared as bit patterns, since
// == calls -0 and +0 equal.
std::uint64_t Bits(double Value) { return BitCast<std::uint64_t>(Value); }

// The value is Significand * 2^Exponent, negated when Negative is set, so 1.0 is 2^63 at exponent
// -63.
TExtended Ext(bool Negative, std::uint64_t Significand, std::int32_t Exponent) {
  return {Negative, Significand, Exponent};
}

// The leading bit of a 64-bit significand. OR-ing it in keeps a test value normalised, whatever
// the lower bits are.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

TEST(TExtended, ConversionsAreExact) {
  // INT32_MIN has no positive counterpart in 32 bits, so its magnitude cannot be taken by a plain
  // 32-bit negation.
  EXPECT_EQ(ExtToDouble(ExtFromInt(INT32_MIN)), -2147483648.0);
  EXPECT_EQ(ExtToDouble(ExtFromInt(INT32_MAX)), 2147483647.0);
  EXPECT_EQ(ExtToDouble(ExtFromInt(0)), 0.0);
  // 5e-324 is the smallest subnormal, with a single significant bit, and min() is the smallest
  // normal double, so the round trip is tried on both sides of that border.
  for (double Value : {0.1, -1.0 / 3, 1e300, 5e-324, std::numeric_limits<double>::min(), 12345.678}) {
    SCOPED_TRACE(Value);
    EXPECT_EQ(Bits(ExtToDouble(ExtFromDouble(Value))), Bits(Value));
  }
  // signbit is needed here because -0.0 == 0.0 would accept a lost sign.
  EXPECT_TRUE(std::signbit(ExtToDouble(ExtFromDouble(-0.0))));
}

struct TRoundCase {
  const char *Name;
  TExtended Value;
  double Expected;
};

// 2^63 + k at exponent -63 is 1 + k * 2^-63; a double keeps 52 fraction bits,
// so k = 0x400 is exactly half a unit in the last place.
const TRoundCase ToDoubleCases[] = {
    {"exact", Ext(false, Top, -63), 1.0},
    {"below half", Ext(false, Top | 0x3FF, -63), 1.0},
    {"tie to even stays", Ext(false, Top | 0x400, -63), 1.0},
    {"tie to even goes up", Ext(false, Top | 0xC00, -63), 1.0 + 0x2p-52},
    {"above half", Ext(false, Top | 0x401, -63), 1.0 + 0x1p-52},
    {"carry into exponent", Ext(false, ~std::uint64_t{0}, -63), 2.0},
    {"negative", Ext(true, Top | 0x401, -63), -(1.0 + 0x1p-52)},
};

// Going to a double drops the low 11 bits, where one last place is 0x800. 0x3FF is under half and
// falls to 1.0; 0x401 is over half and rises to 1 + 2^-52. 0xC00 is one and a half places, a tie
// between one and two, and two is even.
TEST(TExtended, ToDoubleRoundsToNearestEven) {
  for (const TRoundCase &Case : ToDoubleCases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Bits(ExtToDouble(Case.Value)), Bits(Case.Expected));
  }
}

TEST(TExtended, AdditionRoundsOnceWithStickyBits) {
  // 1 + 2^-64: exactly half of the last place of 1 (2^-63) -> ties to even, 1.
  const TExtended One = ExtFromInt(1);
  const TExtended Half = Ext(false, Top, -127);
  EXPECT_EQ(ExtAdd(One, Half).Significand, Top);
  // 1 + 2^-64 + a little more is above half -> rounds up.
  const TExtended HalfAndMore = Ext(false, Top | 1, -127);
  // The extra low bit is worth 2^-127, which is 64 places below the last bit of 1. The sum comes
  // out right only if bits shifted out of the 64-bit window still leave a trace for the rounding.
  EXPECT_EQ(ExtAdd(One, HalfAndMore).Significand, Top | 1);
  // 1 - a tiny amount far below the last place rounds back to 1...
  const TExtended Tiny = Ext(false, Top, -400);
  const TExtended Difference = ExtSub(One, Tiny);
  // Tiny is 2^-337. The result has to return to the normalised form of 1, not stay at all ones
  // with the exponent one lower, which would be 1 - 2^-64.
  EXPECT_EQ(Difference.Significand, Top);
  EXPECT_EQ(Difference.Exponent, -63);
  // 1.5 - (2^-64 + 2^-127): the truncated difference is a tie, the bit that
  // fell off puts it just below, so it rounds down, not to even.
  const TExtended OneAndAHalf = Ext(false, Top | (Top >> 1), -63);
  const TExtended JustOverHalf = Ext(false, Top | 1, -127);
  const TExtended BelowTie = ExtSub(OneAndAHalf, JustOverHalf);
  // The significand of 1.5 is even, so taking this for a tie would give 1.5 back. One less shows
  // that the lost bit was counted.
  EXPECT_EQ(BelowTie.Significand, (Top | (Top >> 1)) - 1);
  EXPECT_EQ(BelowTie.Exponent, -63);
  // ...and x - x is +0.
  const TExtended Zero = ExtSub(Ext(true, Top | 7, 3), Ext(true, Top | 7, 3));
  EXPECT_EQ(Zero.Significand, 0u);
  // Both operands are negative, so a sign copied from either of them would show up here.
  EXPECT_FALSE(Zero.Negative);
}

TEST(TExtended, MultiplicationCarriesIntoTheExponent) {
  // (2^63 + 1)(2^64 - 2) = 2^127 - 2, whose top 64 bits are all ones: rounds up to 2^127.
  const TExtended Product = ExtMul(Ext(false, Top | 1, 0), Ext(false, ~std::uint64_t{1}, 0));
  // 2^127 needs one bit more than the 64 ones had room for, so it is held as 2^63 * 2^64.
  EXPECT_EQ(Product.Significand, Top);
  EXPECT_EQ(Product.Exponent, 64);
}

TEST(ExactReference, RoundsOnceToNearestEven) {
  // 0b1011 (11) to 3 bits: the dropped bit is a tie, 101 is odd, so it goes up to 110 * 2.
  struct TCase {
    std::uint64_t Magnitude;
    unsigned Bits;
    // Kept * 2^Exponent is the rounded value. A carry leaves Kept one bit wider than asked: 60 is
    // 111|100 in binary, a tie with an odd 111, so it becomes 1000 at exponent 3, which is 64.
    std::uint64_t Kept;
    int Exponent;
  };
  const TCase Cases[] = {
      {0b1011, 3, 0b110, 1},
      {0b1001, 3, 0b100, 1},
      {0b10011, 3, 0b101, 2},
      {0b10101, 3, 0b101, 2},
      {0b111100, 3, 0b1000, 3},
      {0b101, 3, 0b101, 0},
      {~std::uint64_t{0}, 53, std::uint64_t{1} << 53, 11},
      {(std::uint64_t{1} << 63) | 0x400, 53, std::uint64_t{1} << 52, 11},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Magnitude);
    const exact::TNumber Rounded = exact::RoundToBits({false, exact::TWide(Case.Magnitude), 0}, Case.Bits);
    EXPECT_EQ(Rounded.Magnitude.Low64(), Case.Kept);
    EXPECT_EQ(Rounded.Exponent, Case.Exponent);
  }
}

TEST(ExactReference, GivesTheWorkedExamples) {
  // Where doubles throughout would give a profit of 0, -33511.2000000001 and a
  // small negative number.
  const TCalcResult B = exact::Batch({100, 3000, 300, 30}, GetShotRates(stSpsB, false));
  // The inputs are ore price, crystal price, shot count and selling price. The cost lands one last
  // place above 30, at 30 + 2^-48, so 300 shots sold at 30 lose exactly 300 * 2^-48.
  EXPECT_EQ(B.CostPerShot, 30.000000000000004);
  EXPECT_EQ(B.TotalCost, 9000.000000000002);
  EXPECT_EQ(B.Profit, -300 * 0x1p-48);
  // At 0.01 of each material a shot costs 0.16 + 6.14 = 6.3, and (6 - 6.3) * 111704 = -33511.2.
  EXPECT_EQ(FormatResultNumber(exact::Batch({16, 614, 111704, 6}, GetShotRates(stSsD, false)).Profit),
            "-33511.2");
  const TCalcResult D = exact::Batch({580, 19920, 72994, 205}, GetShotRates(stSsD, false));
  EXPECT_EQ(D.CostPerShot, 205.0);
  // Compared as bits so that a profit of -0 fails too.
  EXPECT_EQ(Bits(D.Profit), Bits(0.0));
  EXPECT_EQ(D.Verdict, TVerdict::NotSerious);
}

// Operands for the random checks: any significand, short ones whose sums
// land on ties, ones just above a power of two, and pairs that cancel deeply
// or lie just out of reach, where the bits that fall off decide a tie.
std::pair<TExtended, TExtended> RandomOperands(TTestRandom &Random) {
  const auto Operand = [&] {
    std::uint64_t Significand = Random.Bits() | Top;
    // Two of the four outcomes keep the full random significand. Case 0 clears the low 40 bits and
    // leaves 24; case 1 keeps the top bit and 12 low ones.
    switch (Random.Below(4)) {
    case 0:
      Significand &= ~std::uint64_t{0} << 40;
      break;
    case 1:
      Significand = Top | (Random.Bits() & 0xFFF);
      break;
    default:
      break;
    }
    return Ext(Random.Coin(), Significand, Random.Between(-80, 80) - 63);
  };
  const TExtended A = Operand();
  TExtended B = Operand();
  // One draw in eight gives both operands the same exponent, so close significands cancel. Another
  // moves B just below A's last place. The sign of B stays as drawn.
  switch (Random.Below(8)) {
  case 0:
    B.Exponent = A.Exponent;
    break;
  case 1:
    B.Significand = Top | (Random.Bits() & 1);
    // With Below(3) at 0 and a significand of Top, B is 2^63 * 2^(A.Exponent - 64), half of A's
    // last place. 1 and 2 make it a quarter and an eighth, which matter when a subtraction from a
    // power of two moves into the finer spacing below it.
    B.Exponent = A.Exponent - 64 - static_cast<std::int32_t>(Random.Below(3));
    break;
  default:
    break;
  }
  return {A, B};
}

std::string Describe(const TExtended &Value) {
  std::ostringstream Text;
  Text << (Value.Negative ? "-" : "+") << "0x" << std::hex << Value.Significand << std::dec << "*2^"
       << Value.Exponent;
  return Text.str();
}

bool SameExtended(const TExtended &A, const TExtended &B) {
  // The exponent of a zero does not change its value, so it is ignored, but the sign must still
  // agree. If only one side is zero, the significands differ and the result is false.
  if (A.Significand == 0 || B.Significand == 0)
    return A.Significand == B.Significand && A.Negative == B.Negative;
  return A.Negative == B.Negative && A.Significand == B.Significand && A.Exponent == B.Exponent;
}

constexpr int RandomCases = 1'000'000;

TEST(TExtended, OperationsMatchAnExactReferenceOnRandomOperands) {
  std::uint64_t Seed = 0;
  ASSERT_TRUE(TestSeed(Seed));
  TTestRandom Random(Seed);
  for (int I = 0; I < RandomCases; ++I) {
    const auto [A, B] = RandomOperands(Random);
    const exact::TNumber X = exact::FromExtended(A), Y = exact::FromExtended(B);
    const bool Same = SameExtended(ExtAdd(A, B), exact::ToExtended(exact::Add(X, Y))) &&
                      SameExtended(ExtSub(A, B), exact::ToExtended(exact::Subtract(X, Y))) &&
                      SameExtended(ExtMul(A, B), exact::ToExtended(exact::Multiply(X, Y))) &&
                      Bits(ExtToDouble(A)) == Bits(exact::ToDouble(X));
    // FAIL returns from the test, so one bad case gives one message instead of up to a million.
    if (!Same)
      FAIL() << "seed " << Seed << ", case " << I << ": A = " << Describe(A) << ", B = " << Describe(B);
  }
}

// A second reference where the platform has the x87 extended type.
constexpr bool HasX87Extended = std::numeric_limits<long double>::digits == 64;

long double ToLongDouble(const TExtended &Value) {
  // With a 64-digit long double the significand converts without rounding, and ldexp only shifts
  // the exponent, so the value is exact.
  const long double Magnitude = std::ldexp(static_cast<long double>(Value.Significand), Value.Exponent);
  return Value.Negative ? -Magnitude : Magnitude;
}

TEST(TExtended, OperationsMatchX87OnRandomOperands) {
  if (!HasX87Extended)
    GTEST_SKIP() << "long double is not the x87 extended type here";
  std::uint64_t Seed = 0;
  ASSERT_TRUE(TestSeed(Seed));
  TTestRandom Random(Seed);
  for (int I = 0; I < RandomCases; ++I) {
    const auto [A, B] = RandomOperands(Random);
    const long double Sum = ToLongDouble(A) + ToLongDouble(B);
    const long double Product = ToLongDouble(A) * ToLongDouble(B);
    const long double Difference = ToLongDouble(A) - ToLongDouble(B);
    // These comparisons are by value, so a wrong sign on a zero result passes here; SameExtended
    // is what checks that sign.
    if (ToLongDouble(ExtAdd(A, B)) != Sum || ToLongDouble(ExtMul(A, B)) != Product ||
        ToLongDouble(ExtSub(A, B)) != Difference ||
        Bits(ExtToDouble(A)) != Bits(static_cast<double>(ToLongDouble(A)))) {
      FAIL() << "seed " << Seed << ", case " << I << ": A = " << Describe(A) << ", B = " << Describe(B);
    }
  }
}

struct TBatchCase {
  TCalcInput In;
  std::int32_t Type;
  bool Blessed;
};

// Prices and counts across the whole range, small values as common as huge
// ones; every other selling price lies near the cost, so the profit is a
// cancellation.
TBatchCase RandomBatch(TTestRandom &Random, int I) {
  // The draws stand in a braced list, which C++ evaluates from left to right, so their order is
  // fixed. Type starts at -1, an index for which the rates are zero.
  TBatchCase Case{{Random.LogUniformPositive(), Random.LogUniformPositive(), Random.LogUniformPositive(), 0},
                  Random.Between(-1, ShotTypeCount - 1),
                  Random.Coin()};
  // On odd cases the selling price is the rounded cost moved by at most 2, so a cost of 30.4 gives
  // 28 to 32.
  if ((I & 1) != 0) {
    const double Cost = exact::CostPerShot(Case.In, GetShotRates(Case.Type, Case.Blessed));
    // The clamp works on doubles before the cast, since casting a value outside the int32 range is
    // undefined. It also turns a price below zero into 0.
    Case.In.SellPrice =
        static_cast<std::int32_t>(std::clamp(std::round(Cost) + Random.Between(-2, 2), 0.0, 2147483647.0));
  } else {
    Case.In.SellPrice = Random.LogUniformPositive();
  }
  return Case;
}

// Goes through the member pointers in ResultLines, so a field with no entry there, other than
// Verdict, is not compared.
bool SameResult(const TCalcResult &A, const TCalcResult &B) {
  return std::all_of(ResultLines.begin(), ResultLines.end(),
                     [&](const TResultLine &Line) { return Bits(A.*Line.Member) == Bits(B.*Line.Member); }) &&
         A.Verdict == B.Verdict;
}

std::string Describe(const TBatchCase &Case) {
  std::ostringstream Text;
  Text << "inputs " << Case.In.OrePrice << ", " << Case.In.CrystalPrice << ", " << Case.In.ShotCount << ", "
       << Case.In.SellPrice << ", type " << Case.Type << (Case.Blessed ? " blessed" : "");
  return Text.str();
}

TEST(ComputeBatch, MatchesAnExactReferenceOnAMillionHardInputs) {
  std::uint64_t Seed = 0;
  ASSERT_TRUE(TestSeed(Seed));
  TTestRandom Random(Seed);
  for (int I = 0; I < RandomCases; ++I) {
    const TBatchCase Case = RandomBatch(Random, I);
    const TShotRates Rates = GetShotRates(Case.Type, Case.Blessed);
    if (!SameResult(ComputeBatch(Case.In, Rates), exact::Batch(Case.In, Rates)))
      FAIL() << "seed " << Seed << ", case " << I << ": " << Describe(Case);
  }
}

TCalcResult X87Batch(const TCalcInput &In, const TShotRates &Rates) {
  TCalcResult R;
  R.CostPerShot = static_cast<double>(static_cast<long double>(In.OrePrice) * Rates.OrePerShot +
                                      static_cast<long double>(In.CrystalPrice) * Rates.CrystalsPerShot);
  R.OreNeeded = static_cast<double>(static_cast<long double>(In.ShotCount) * Rates.OrePerShot);
  R.CrystalsNeeded = static_cast<double>(static_cast<long double>(In.ShotCount) * Rates.CrystalsPerShot);
  // Uses the cost after it was rounded to double, as the profit does. Carrying the unrounded
  // extended cost on could change the last bits of both.
  R.TotalCost = static_cast<double>(static_cast<long double>(In.ShotCount) * R.CostPerShot);
  R.Profit = static_cast<double>((static_cast<long double>(In.SellPrice) - R.CostPerShot) *
                                 static_cast<long double>(In.ShotCount));
  R.Verdict = exact::Verdict(R.Profit);
  return R;
}

TEST(ComputeBatch, MatchesX87OnAMillionHardInputs) {
  if (!HasX87Extended)
    GTEST_SKIP() << "long double is not the x87 extended type here";
  std::uint64_t Seed = 0;
  ASSERT_TRUE(TestSeed(Seed));
  TTestRandom Random(Seed);
  for (int I = 0; I < RandomCases; ++I) {
    const TBatchCase Case = RandomBatch(Random, I);
    const TShotRates Rates = GetShotRates(Case.Type, Case.Blessed);
    if (!SameResult(ComputeBatch(Case.In, Rates), X87Batch(Case.In, Rates)))
      FAIL() << "seed " << Seed << ", case " << I << ": " << Describe(Case);
  }
}

} // namespace
