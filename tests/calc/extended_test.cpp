#include "calc/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "calc/batch.h"
#include "tests/calc/seed.h"

namespace {

std::uint64_t Bits(double Value) { return std::bit_cast<std::uint64_t>(Value); }

TExtended Ext(bool Negative, std::uint64_t Significand, std::int32_t Exponent) {
  return {Negative, Significand, Exponent};
}

constexpr std::uint64_t Top = std::uint64_t{1} << 63;

TEST(TExtended, ConversionsAreExact) {
  EXPECT_EQ(ExtToDouble(ExtFromInt(INT32_MIN)), -2147483648.0);
  EXPECT_EQ(ExtToDouble(ExtFromInt(INT32_MAX)), 2147483647.0);
  EXPECT_EQ(ExtToDouble(ExtFromInt(0)), 0.0);
  for (double Value : {0.1, -1.0 / 3, 1e300, 5e-324, std::numeric_limits<double>::min(), 12345.678}) {
    SCOPED_TRACE(Value);
    EXPECT_EQ(Bits(ExtToDouble(ExtFromDouble(Value))), Bits(Value));
  }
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
  EXPECT_EQ(ExtAdd(One, HalfAndMore).Significand, Top | 1);
  // 1 - a tiny amount far below the last place rounds back to 1...
  const TExtended Tiny = Ext(false, Top, -400);
  const TExtended Difference = ExtSub(One, Tiny);
  EXPECT_EQ(Difference.Significand, Top);
  EXPECT_EQ(Difference.Exponent, -63);
  // 1.5 - (2^-64 + 2^-127): the truncated difference is a tie, the bit that
  // fell off puts it just below, so it rounds down, not to even.
  const TExtended OneAndAHalf = Ext(false, Top | (Top >> 1), -63);
  const TExtended JustOverHalf = Ext(false, Top | 1, -127);
  const TExtended BelowTie = ExtSub(OneAndAHalf, JustOverHalf);
  EXPECT_EQ(BelowTie.Significand, (Top | (Top >> 1)) - 1);
  EXPECT_EQ(BelowTie.Exponent, -63);
  // ...and x - x is +0.
  const TExtended Zero = ExtSub(Ext(true, Top | 7, 3), Ext(true, Top | 7, 3));
  EXPECT_EQ(Zero.Significand, 0u);
  EXPECT_FALSE(Zero.Negative);
}

TEST(TExtended, MultiplicationCarriesIntoTheExponent) {
  // (2^63 + 1)(2^64 - 2) = 2^127 - 2, whose top 64 bits are all ones: rounds up to 2^127.
  const TExtended Product = ExtMul(Ext(false, Top | 1, 0), Ext(false, ~std::uint64_t{1}, 0));
  EXPECT_EQ(Product.Significand, Top);
  EXPECT_EQ(Product.Exponent, 64);
}

// The checks below compare the portable code against the x87 extended type,
// where the platform has it. Elsewhere there is nothing to compare against.
constexpr bool HasX87Extended = std::numeric_limits<long double>::digits == 64;

long double ToLongDouble(const TExtended &Value) {
  const long double Magnitude = std::ldexp(static_cast<long double>(Value.Significand), Value.Exponent);
  return Value.Negative ? -Magnitude : Magnitude;
}

TEST(TExtended, OperationsMatchX87OnRandomOperands) {
  if (!HasX87Extended)
    GTEST_SKIP() << "long double is not the x87 extended type here";
  const std::uint32_t Seed = TestSeed();
  std::mt19937_64 Random(Seed);
  std::uniform_int_distribution<int> Exponents(-80, 80);
  std::uniform_int_distribution<int> Shapes(0, 3);
  const auto Operand = [&] {
    std::uint64_t Significand = Random() | Top;
    switch (Shapes(Random)) {
    case 0:
      Significand &= ~std::uint64_t{0} << 40;
      break; // short, so sums land on ties
    case 1:
      Significand = Top | (Random() & 0xFFF);
      break; // near a power of two
    default:
      break;
    }
    return Ext((Random() & 1) != 0, Significand, Exponents(Random) - 63);
  };
  for (int I = 0; I < 1'000'000; ++I) {
    const TExtended A = Operand();
    TExtended B = Operand();
    switch (Random() & 7) {
    case 0: // same magnitude region: deep cancellation
      B.Exponent = A.Exponent;
      break;
    case 1: // just out of reach: the bits that fall off decide a tie
      B.Significand = Top | (Random() & 1);
      B.Exponent = A.Exponent - 64 - static_cast<std::int32_t>(Random() % 3);
      break;
    default:
      break;
    }
    const long double Sum = ToLongDouble(A) + ToLongDouble(B);
    const long double Product = ToLongDouble(A) * ToLongDouble(B);
    const long double Difference = ToLongDouble(A) - ToLongDouble(B);
    if (ToLongDouble(ExtAdd(A, B)) != Sum || ToLongDouble(ExtMul(A, B)) != Product ||
        ToLongDouble(ExtSub(A, B)) != Difference ||
        Bits(ExtToDouble(A)) != Bits(static_cast<double>(ToLongDouble(A)))) {
      FAIL() << "seed " << Seed << ", case " << I << ": A = " << (A.Negative ? "-" : "+") << std::hex
             << A.Significand << std::dec << "*2^" << A.Exponent << ", B = " << (B.Negative ? "-" : "+")
             << std::hex << B.Significand << std::dec << "*2^" << B.Exponent;
    }
  }
}

TCalcResult X87Batch(const TCalcInput &In, const TShotRates &Rates) {
  TCalcResult R;
  R.CostPerShot = static_cast<double>(static_cast<long double>(In.OrePrice) * Rates.OrePerShot +
                                      static_cast<long double>(In.CrystalPrice) * Rates.CrystalsPerShot);
  R.OreNeeded = static_cast<double>(static_cast<long double>(In.ShotCount) * Rates.OrePerShot);
  R.CrystalsNeeded = static_cast<double>(static_cast<long double>(In.ShotCount) * Rates.CrystalsPerShot);
  R.TotalCost = static_cast<double>(static_cast<long double>(In.ShotCount) * R.CostPerShot);
  R.Profit = static_cast<double>((static_cast<long double>(In.SellPrice) - R.CostPerShot) *
                                 static_cast<long double>(In.ShotCount));
  return R;
}

TEST(ComputeBatch, MatchesX87OnAMillionHardInputs) {
  if (!HasX87Extended)
    GTEST_SKIP() << "long double is not the x87 extended type here";
  const std::uint32_t Seed = TestSeed();
  std::mt19937 Random(Seed);
  // Prices and counts across the whole range, log-uniform so small values
  // are as common as huge ones.
  std::uniform_real_distribution<double> LogScale(0.0, std::log(2147483647.0));
  const auto Positive = [&] {
    return static_cast<std::int32_t>(std::min(2147483647.0, std::floor(std::exp(LogScale(Random)))));
  };
  std::uniform_int_distribution<std::int32_t> Types(-1, ShotTypeCount - 1);
  std::uniform_int_distribution<std::int32_t> Near(-2, 2);
  for (int I = 0; I < 1'000'000; ++I) {
    TCalcInput In{Positive(), Positive(), Positive(), 0};
    const std::int32_t Type = Types(Random);
    const bool Blessed = (Random() & 1) != 0;
    const TShotRates Rates = GetShotRates(Type, Blessed);
    // Sell prices near the cost make the profit a cancellation.
    const double Cost = X87Batch(In, Rates).CostPerShot;
    In.SellPrice =
        (I & 1) != 0
            ? static_cast<std::int32_t>(std::clamp(std::round(Cost) + Near(Random), 0.0, 2147483647.0))
            : Positive();
    const TCalcResult Got = ComputeBatch(In, Rates);
    const TCalcResult Want = X87Batch(In, Rates);
    const bool Same = Bits(Got.CostPerShot) == Bits(Want.CostPerShot) &&
                      Bits(Got.OreNeeded) == Bits(Want.OreNeeded) &&
                      Bits(Got.CrystalsNeeded) == Bits(Want.CrystalsNeeded) &&
                      Bits(Got.TotalCost) == Bits(Want.TotalCost) && Bits(Got.Profit) == Bits(Want.Profit);
    if (!Same) {
      FAIL() << "seed " << Seed << ", case " << I << ": inputs " << In.OrePrice << ", " << In.CrystalPrice
             << ", " << In.ShotCount << ", " << In.SellPrice << ", type " << Type
             << (Blessed ? " blessed" : "");
    }
  }
}

} // namespace
