// SPDX-License-Identifier: MIT
#include "calc/format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calc/batch.h"
#include "calc/compat.h"
#include "calc/texts.h"
#include "tests/calc/seed.h"

namespace {

// Checks number formatting in parts and then as a whole. Tables pin the rounding to digits, the
// choice between fixed and scientific layout, the decimal separator and the finished text; the
// last test compares 200,000 random doubles with a separate reference. That reference expands a
// double into its exact decimal digits with big-integer arithmetic, rounds them to 18 digits and
// then to 15, and lays them out. Digits and exponent follow one convention throughout, |Value| =
// 0.Digits * 10^X, so X is one more than the exponent printed after E.
struct TFormatCase {
  const char *Name;
  double Value;
  const char *Text; // with a full stop
};

const TFormatCase FormatCases[] = {
    {"integer", 3, "3"},
    {"negative", -5.5, "-5.5"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"smallest fixed", 0.0001, "0.0001"},
    {"largest scientific below", 0.00001, "1E-5"},
    {"just below fixed", 0.000099999, "9.9999E-5"},
    {"third of a hundredth", 1.0 / 300, "0.00333333333333333"},
    {"two thirds", 2.0 / 3, "0.666666666666667"},
    {"two-step rounding", 0.9441040385003725, "0.944104038500373"},
    {"largest fixed", 999999999999999, "999999999999999"},
    {"ten to the fifteen", 1e15, "1E15"},
    {"sixteen digits round up", 9999999999999998.0, "1E16"},
    {"eighteen digits", 123456789012345678.0, "1.23456789012346E17"},
    {"profit of the largest batch", 4611686014132420609.0, "4.61168601413242E18"},
    {"tiny negative", -1.0658141036401503e-12, "-1.06581410364015E-12"},
    {"carry to a new digit", 0.9999999999999996, "1"},
    {"carry in fixed", 9.999999999999996, "10"},
    {"carry into scientific", 999999999999999.6, "1E15"},
    {"integer with zeros", 1000, "1000"},
    {"fraction with zeros", 12.5, "12.5"},
    {"cost just above thirty", 30.000000000000004, "30"},
    {"large exponent", 1e300, "1E300"},
    {"small exponent", 2.5e-300, "2.5E-300"},
    {"smallest subnormal", 5e-324, "4.94065645841247E-324"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"infinity", std::numeric_limits<double>::infinity(), "INF"},
    {"minus infinity", -std::numeric_limits<double>::infinity(), "-INF"},
    {"nan", std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

// Replaces one byte at the first match, so From has to be a single byte, while Separator may be
// several. A text without From, such as INF or a whole number, comes back unchanged.
std::string WithSeparator(std::string Text, const std::string &From, const std::string &Separator) {
  const auto Dot = Text.find(From);
  if (Dot != std::string::npos)
    Text.replace(Dot, 1, Separator);
  return Text;
}

TEST(FormatResultNumber, WritesTheGeneralFifteenDigitFormat) {
  for (const TFormatCase &Case : FormatCases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(FormatResultNumber(Case.Value, U'.'), Case.Text);
    EXPECT_EQ(FormatResultNumber(Case.Value, U','), WithSeparator(Case.Text, ".", ","));
    // U+066B takes two bytes in UTF-8, so this also covers a separator that is one character but
    // not one byte.
    EXPECT_EQ(FormatResultNumber(Case.Value, U'\u066B'), WithSeparator(Case.Text, ".", "\u066B"));
  }
}

TEST(FormatResultNumber, CarryRowsAreNotTheRoundNumbersThemselves) {
  // A carry row proves the cut's carry only if its double lies below the round
  // number it is written as.
  int CarryRows = 0;
  for (const TFormatCase &Case : FormatCases) {
    // Rows are picked by the start of their name, so renaming a carry row takes it out of this
    // check.
    if (!std::string_view(Case.Name).starts_with("carry"))
      continue;
    SCOPED_TRACE(Case.Name);
    ++CarryRows;
    EXPECT_LT(Case.Value, std::strtod(Case.Text, nullptr));
  }
  // Pins the number of rows found, so the loop cannot pass by matching none. Adding or renaming a
  // carry row means changing this count.
  EXPECT_EQ(CarryRows, 3);
}

struct TDigitsCase {
  const char *Name;
  double Value;
  bool Negative;
  const char *Digits; // "" for zero
  int Exponent;       // X, with the value 0.Digits x 10^X
};

// 1/300 is 0.333... * 10^-2, hence -2, and 1200 is 0.12 * 10^4, hence 4. A carry raises the
// exponent by one: 0.9999999999999996 becomes the single digit 1 with exponent 1.
const TDigitsCase DigitsCases[] = {
    {"integer", 3, false, "3", 1},
    {"negative", -5.5, true, "55", 1},
    {"zero", 0.0, false, "", 0},
    {"negative zero", -0.0, false, "", 0},
    {"two steps, not one", 0.9441040385003725, false, "944104038500373", 0},
    {"16th digit 4 cuts", 0.1234567890123455, false, "123456789012345", 0},
    {"16th digit 5 rounds up", 0.12345678901234551, false, "123456789012346", 0},
    {"third of a hundredth", 1.0 / 300, false, "333333333333333", -2},
    {"carry below one", 0.9999999999999996, false, "1", 1},
    {"carry below ten", 9.999999999999996, false, "1", 2},
    {"carry below 1e15", 999999999999999.6, false, "1", 16},
    {"trailing zeros dropped", 1200, false, "12", 4},
    {"smallest subnormal", 5e-324, false, "494065645841247", -323},
    {"largest double", -std::numeric_limits<double>::max(), true, "179769313486232", 309},
};

TEST(RoundResultDigits, RoundsTo18DigitsThenCutsTo15) {
  for (const TDigitsCase &Case : DigitsCases) {
    SCOPED_TRACE(Case.Name);
    const TResultDigits Number = RoundResultDigits(Case.Value);
    EXPECT_EQ(Number.Negative, Case.Negative);
    // The length comes from Count, not from a terminating zero in the digit array.
    EXPECT_EQ(std::string(Number.Digits.data(), static_cast<std::size_t>(Number.Count)), Case.Digits);
    // A zero has no digits, and its exponent is left unchecked.
    if (Number.Count != 0) {
      EXPECT_EQ(Number.Exponent, Case.Exponent);
    }
  }
}

struct TLayoutCase {
  const char *Name;
  bool Negative;
  const char *Digits;
  int Exponent;
  const char *Text; // with a comma
};

// Exponents -3 to 15 give fixed notation. One step outside, -4 prints as 1E-5 and 16 as 1E15,
// because the printed exponent is one less.
const TLayoutCase LayoutCases[] = {
    {"zero", false, "", 0, "0"},
    {"zero keeps no sign", true, "", 0, "0"},
    {"one digit", false, "3", 1, "3"},
    {"negative fraction", true, "55", 1, "-5,5"},
    {"padded with zeros", false, "25", 5, "25000"},
    {"separator inside", false, "12345", 3, "123,45"},
    {"all fifteen before the separator", false, "999999999999999", 15, "999999999999999"},
    {"fifteen, fraction", false, "123456789012345", 14, "12345678901234,5"},
    {"below one", false, "5", 0, "0,5"},
    {"smallest fixed", false, "1", -3, "0,0001"},
    {"smallest fixed, long", true, "123456789012345", -3, "-0,000123456789012345"},
    {"largest scientific below", false, "1", -4, "1E-5"},
    {"scientific with digits", true, "25", -299, "-2,5E-300"},
    {"smallest scientific above", false, "1", 16, "1E15"},
    {"scientific, fifteen digits", false, "123456789012346", 18, "1,23456789012346E17"},
    {"three-digit exponent", false, "179769313486232", 309, "1,79769313486232E308"},
};

TEST(LayoutResultNumber, ChoosesFixedOrScientificByTheExponent) {
  for (const TLayoutCase &Case : LayoutCases) {
    SCOPED_TRACE(Case.Name);
    TResultDigits Number;
    Number.Negative = Case.Negative;
    Number.Count = static_cast<int>(std::string_view(Case.Digits).size());
    // Copies Count characters without a terminator. The longest rows have 15 digits, so a new row
    // has to fit the digit array as well.
    std::copy_n(Case.Digits, Number.Count, Number.Digits.begin());
    Number.Exponent = Case.Exponent;
    EXPECT_EQ(LayoutResultNumber(Number, U','), Case.Text);
    // U+1F600 lies beyond 16 bits and takes four bytes in UTF-8, so a separator cut to a smaller
    // character type would show.
    EXPECT_EQ(LayoutResultNumber(Number, U'\U0001F600'), WithSeparator(Case.Text, ",", "\U0001F600"));
  }
}

TEST(ResolveDecimalSeparator, TakesASingleCharacterOrFallsBackToAFullStop) {
  EXPECT_EQ(ResolveDecimalSeparator(U","), U',');
  EXPECT_EQ(ResolveDecimalSeparator(U"."), U'.');
  EXPECT_EQ(ResolveDecimalSeparator(U"\u066B"), U'\u066B');
  EXPECT_EQ(ResolveDecimalSeparator(U""), U'.');
  EXPECT_EQ(ResolveDecimalSeparator(U",,"), U'.');
}

// An independent reference: the exact decimal expansion of the double by
// big-integer arithmetic, rounded by string operations.
class TBigDecimal {
public:
  // Limbs hold nine decimal digits each, lowest first. Zero leaves no limbs at all.
  explicit TBigDecimal(std::uint64_t Value) {
    while (Value != 0) {
      Limbs.push_back(static_cast<std::uint32_t>(Value % Base));
      Value /= Base;
    }
  }
  void MultiplyBy(std::uint32_t Factor) {
    std::uint64_t Carry = 0;
    for (std::uint32_t &Limb : Limbs) {
      // A limb is below 10^9 and the factor below 2^32, so the product plus carry stays under
      // 2^63.
      const std::uint64_t Product = std::uint64_t{Limb} * Factor + Carry;
      Limb = static_cast<std::uint32_t>(Product % Base);
      Carry = Product / Base;
    }
    // The last carry can exceed one limb when the factor is above 10^9, so this is a loop and not
    // a single push.
    while (Carry != 0) {
      Limbs.push_back(static_cast<std::uint32_t>(Carry % Base));
      Carry /= Base;
    }
  }
  std::string Digits() const {
    // Needs at least one limb, so the number must not be zero; ReferenceFormat returns before it
    // gets this far with a zero.
    std::string Text = std::to_string(Limbs.back());
    for (auto It = Limbs.rbegin() + 1; It != Limbs.rend(); ++It) {
      const std::string Part = std::to_string(*It);
      // Limbs below the highest are padded to nine digits. Limbs 5 and 1, lowest first, give 1 and
      // 000000005, that is 1000000005.
      Text += std::string(9 - Part.size(), '0') + Part;
    }
    return Text;
  }

private:
  static constexpr std::uint64_t Base = 1'000'000'000;
  std::vector<std::uint32_t> Limbs;
};

// Returns the digits and X with |Value| = 0.Digits * 10^X.
std::string ExactDigits(double Value, int &X) {
  int BinaryExponent = 0;
  const double Fraction = std::frexp(std::fabs(Value), &BinaryExponent);
  // frexp gives a fraction in [0.5, 1), so times 2^53 it is a whole number and the cast loses
  // nothing. Subnormals just end in more zero bits.
  auto Mantissa = static_cast<std::uint64_t>(std::ldexp(Fraction, 53));
  BinaryExponent -= 53;
  TBigDecimal Number(Mantissa);
  // In chunks that keep a limb times the factor within 64 bits.
  for (int Left = BinaryExponent; Left > 0; Left -= 29)
    Number.MultiplyBy(std::uint32_t{1} << std::min(Left, 29));
  // 5^13 = 1220703125 is the largest power of five that fits in 32 bits, hence steps of 13.
  for (int Left = -BinaryExponent; Left > 0; Left -= 13) { // m * 2^-k = m * 5^k / 10^k
    std::uint32_t Factor = 1;
    for (int I = 0; I < std::min(Left, 13); ++I)
      Factor *= 5;
    Number.MultiplyBy(Factor);
  }
  const std::string Digits = Number.Digits();
  // A negative binary exponent -k leaves a division by 10^k, which only moves the point. For 0.5
  // the mantissa is 2^52 and k is 53; the product 5 * 10^52 has 53 digits, so X = 53 - 53 = 0.
  X = static_cast<int>(Digits.size()) + std::min(BinaryExponent, 0);
  return Digits;
}

// Rounds a digit string to Count digits; returns true on a carry out of the first.
bool RoundDigits(std::string &Digits, std::size_t Count, bool TiesToEven) {
  if (Digits.size() <= Count) {
    // Zeros added on the right do not change the value of 0.Digits, so the caller's exponent still
    // holds.
    Digits.resize(Count, '0');
    return false;
  }
  const char Next = Digits[Count];
  // Has to be read before the resize below, which discards those digits. It tells a real tie from
  // a value just above one.
  const bool RestNonZero = Digits.find_first_not_of('0', Count + 1) != std::string::npos;
  Digits.resize(Count);
  const bool Odd = ((Digits.back() - '0') & 1) != 0;
  const bool Up = TiesToEven ? (Next > '5' || (Next == '5' && (RestNonZero || Odd))) : Next >= '5';
  if (!Up)
    return false;
  for (auto It = Digits.rbegin(); It != Digits.rend(); ++It) {
    if (*It != '9') {
      ++*It;
      return false;
    }
    *It = '0';
  }
  // Gets here only if every digit was 9 and is now 0. 999 becomes 1000 and then 100, so the length
  // is kept and the caller must add one to its exponent.
  Digits.insert(Digits.begin(), '1');
  Digits.pop_back();
  return true;
}

std::string ReferenceFormat(double Value) {
  // True for -0.0 as well, so a negative zero loses its sign.
  if (Value == 0)
    return "0";
  int X = 0;
  std::string Digits = ExactDigits(Value, X);
  // The two steps must stay separate and in this order. If the digits after the fifteenth are
  // 4996, the first step makes them 500 and the second rounds up; a single cut to 15 would see the
  // 4 and round down.
  if (RoundDigits(Digits, 18, true))
    ++X;
  if (RoundDigits(Digits, 15, false))
    ++X;
  // The first digit is never 0, so at least one digit remains.
  Digits.erase(Digits.find_last_not_of('0') + 1);
  std::string Text = Value < 0 ? "-" : "";
  if (X >= -3 && X <= 15) {
    // For 1/300 X is -2, which puts two zeros between the point and the digits:
    // 0.00333333333333333.
    if (X <= 0)
      return Text + "0." + std::string(static_cast<std::size_t>(-X), '0') + Digits;
    const auto Whole = static_cast<std::size_t>(X);
    // With digits 25 and X = 5 there is no fraction, and three zeros fill up to 25000.
    if (Digits.size() <= Whole)
      return Text + Digits + std::string(Whole - Digits.size(), '0');
    return Text + Digits.substr(0, Whole) + "." + Digits.substr(Whole);
  }
  Text += Digits.substr(0, 1);
  if (Digits.size() > 1) {
    Text += '.';
    Text += Digits.substr(1);
  }
  return Text + "E" + std::to_string(X - 1);
}

TEST(FormatResultNumber, MatchesAnExactReferenceOnRandomDoubles) {
  std::uint64_t Seed = 0;
  ASSERT_TRUE(TestSeed(Seed));
  TTestRandom Random(Seed);
  for (int I = 0; I < 200'000; ++I) {
    double Value = 0;
    switch (I % 3) {
    case 0: // any finite bit pattern
      // Infinities and NaN are drawn again, because ReferenceFormat handles finite values only.
      do
        Value = BitCast<double>(Random.Bits());
      while (!std::isfinite(Value));
      break;
    case 1: { // short decimals, where ties and the 16th digit bite
      // The power runs from -8 to 9, so an integer of up to 17 digits is scaled both up and down,
      // reaching fixed and scientific layouts.
      const double Scale = std::pow(10.0, static_cast<double>(Random.Between(1, 18) - 9));
      Value = static_cast<double>(Random.Below(100'000'000'000'000'000)) / Scale;
      break;
    }
    default: { // real results
      const TCalcInput In{Random.Between(1, 100000), Random.Between(1, 100000), Random.Between(1, 1000000),
                          Random.Between(0, 9999)};
      const TCalcResult R = ComputeBatch(In, GetShotRates(Random.Between(0, ShotTypeCount - 1), I % 2 == 0));
      Value = R.*ResultLines[static_cast<std::size_t>(Random.Below(ResultLines.size()))].Member;
    }
    }
    const std::string Want = ReferenceFormat(Value);
    if (FormatResultNumber(Value, U'.') != Want)
      FAIL() << "seed " << Seed << ", case " << I << ": value bits " << std::hex
             << BitCast<std::uint64_t>(Value) << std::dec << ", want " << Want << ", got "
             << FormatResultNumber(Value, U'.');
  }
}

} // namespace
