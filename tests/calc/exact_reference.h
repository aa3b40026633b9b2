// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "calc/batch.h"
#include "calc/extended.h"

// A slow, obviously correct reference for the arithmetic of the batch,
// written apart from calc/extended.cpp. A number is a sign, a wide unsigned
// integer and a power of two. Sums, differences and products are exact; the
// only inexact step is RoundToBits: one rounding of the exact value to a
// given number of significant bits, to nearest, ties to even. Both the
// 64-bit rounding of each step and the final rounding to a double go through
// it. Standard C++ only, so it runs wherever the tests do.
namespace exact {

// 256 bits in 32-bit limbs, least significant first. Anything that would not
// fit throws: the reference then has no answer, which a test reports.
class TWide {
public:
  static constexpr unsigned Width = 256;

  TWide() = default;
  explicit TWide(std::uint64_t Value) {
    Limbs[0] = static_cast<std::uint32_t>(Value);
    Limbs[1] = static_cast<std::uint32_t>(Value >> 32);
  }

  bool IsZero() const {
    for (std::uint32_t Limb : Limbs)
      if (Limb != 0)
        return false;
    return true;
  }
  bool Bit(unsigned I) const { return I < Width && ((Limbs[I / 32] >> (I % 32)) & 1u) != 0; }
  unsigned BitLength() const {
    for (std::size_t I = LimbCount; I > 0; --I)
      if (Limbs[I - 1] != 0)
        return static_cast<unsigned>(32 * I) - static_cast<unsigned>(std::countl_zero(Limbs[I - 1]));
    return 0;
  }
  bool AnyBitBelow(unsigned I) const {
    for (std::size_t J = 0; J < I / 32; ++J)
      if (Limbs[J] != 0)
        return true;
    return I % 32 != 0 && (Limbs[I / 32] & ((std::uint32_t{1} << (I % 32)) - 1)) != 0;
  }
  std::uint64_t Low64() const { return Limbs[0] | (std::uint64_t{Limbs[1]} << 32); }

  TWide ShiftedLeft(unsigned Count) const {
    if (IsZero())
      return {};
    if (BitLength() + Count > Width)
      throw std::range_error("exact reference: shift out of range");
    TWide Result;
    const std::size_t Whole = Count / 32, Part = Count % 32;
    for (std::size_t I = LimbCount; I-- > Whole;) {
      std::uint64_t Cell = std::uint64_t{Limbs[I - Whole]} << Part;
      if (Part != 0 && I > Whole)
        Cell |= Limbs[I - Whole - 1] >> (32 - Part);
      Result.Limbs[I] = static_cast<std::uint32_t>(Cell);
    }
    return Result;
  }
  TWide ShiftedRight(unsigned Count) const {
    TWide Result;
    const std::size_t Whole = Count / 32, Part = Count % 32;
    for (std::size_t I = 0; I + Whole < LimbCount; ++I) {
      std::uint64_t Cell = Limbs[I + Whole] >> Part;
      if (Part != 0 && I + Whole + 1 < LimbCount)
        Cell |= std::uint64_t{Limbs[I + Whole + 1]} << (32 - Part);
      Result.Limbs[I] = static_cast<std::uint32_t>(Cell);
    }
    return Result;
  }

  friend int Compare(const TWide &A, const TWide &B) {
    for (std::size_t I = LimbCount; I > 0; --I)
      if (A.Limbs[I - 1] != B.Limbs[I - 1])
        return A.Limbs[I - 1] < B.Limbs[I - 1] ? -1 : 1;
    return 0;
  }
  friend TWide operator+(const TWide &A, const TWide &B) {
    TWide Sum;
    std::uint64_t Carry = 0;
    for (std::size_t I = 0; I < LimbCount; ++I) {
      Carry += std::uint64_t{A.Limbs[I]} + B.Limbs[I];
      Sum.Limbs[I] = static_cast<std::uint32_t>(Carry);
      Carry >>= 32;
    }
    if (Carry != 0)
      throw std::range_error("exact reference: sum out of range");
    return Sum;
  }
  // A >= B.
  friend TWide operator-(const TWide &A, const TWide &B) {
    TWide Difference;
    std::uint64_t Borrow = 0;
    for (std::size_t I = 0; I < LimbCount; ++I) {
      const std::uint64_t Take = std::uint64_t{B.Limbs[I]} + Borrow;
      Borrow = A.Limbs[I] < Take ? 1 : 0;
      Difference.Limbs[I] = static_cast<std::uint32_t>((std::uint64_t{A.Limbs[I]} + (Borrow << 32)) - Take);
    }
    return Difference;
  }
  friend TWide operator*(const TWide &A, const TWide &B) {
    std::array<std::uint64_t, 2 * LimbCount> Columns{};
    TWide Product;
    for (std::size_t I = 0; I < LimbCount; ++I) {
      if (A.Limbs[I] == 0)
        continue;
      std::uint64_t Carry = 0;
      for (std::size_t J = 0; J < LimbCount; ++J) {
        const std::uint64_t Cell = std::uint64_t{A.Limbs[I]} * B.Limbs[J] + Columns[I + J] + Carry;
        Columns[I + J] = Cell & 0xFFFFFFFFu;
        Carry = Cell >> 32;
      }
      Columns[I + LimbCount] += Carry;
    }
    for (std::size_t I = 0; I < LimbCount; ++I)
      Product.Limbs[I] = static_cast<std::uint32_t>(Columns[I]);
    for (std::size_t I = LimbCount; I < 2 * LimbCount; ++I)
      if (Columns[I] != 0)
        throw std::range_error("exact reference: product out of range");
    return Product;
  }

private:
  static constexpr std::size_t LimbCount = Width / 32;
  std::array<std::uint32_t, LimbCount> Limbs{};
};

// Negative ? -1 : 1, times Magnitude, times 2^Exponent.
struct TNumber {
  bool Negative = false;
  TWide Magnitude;
  int Exponent = 0;
};

inline TNumber FromInt(std::int32_t Value) {
  const std::int64_t Wide = Value;
  return {Wide < 0, TWide(static_cast<std::uint64_t>(Wide < 0 ? -Wide : Wide)), 0};
}

// Finite doubles, subnormals included: |Value| = Fraction * 2^E with
// Fraction in [0.5, 1) holding at most 53 bits.
inline TNumber FromDouble(double Value) {
  int E = 0;
  const double Fraction = std::frexp(std::fabs(Value), &E);
  return {std::signbit(Value), TWide(static_cast<std::uint64_t>(std::ldexp(Fraction, 53))), E - 53};
}

inline TNumber FromExtended(const TExtended &Value) {
  return {Value.Negative, TWide(Value.Significand), Value.Exponent};
}

inline TNumber Multiply(const TNumber &A, const TNumber &B) {
  return {A.Negative != B.Negative, A.Magnitude * B.Magnitude, A.Exponent + B.Exponent};
}

inline TNumber Add(const TNumber &A, const TNumber &B) {
  if (A.Magnitude.IsZero() && B.Magnitude.IsZero())
    return {A.Negative && B.Negative, {}, 0};
  // Both on the smaller exponent, where each is an integer.
  const int Exponent = std::min(A.Exponent, B.Exponent);
  const TWide X = A.Magnitude.ShiftedLeft(static_cast<unsigned>(A.Exponent - Exponent));
  const TWide Y = B.Magnitude.ShiftedLeft(static_cast<unsigned>(B.Exponent - Exponent));
  if (A.Negative == B.Negative)
    return {A.Negative, X + Y, Exponent};
  const int Order = Compare(X, Y);
  if (Order == 0)
    return {false, {}, 0}; // x - x is +0
  return Order > 0 ? TNumber{A.Negative, X - Y, Exponent} : TNumber{B.Negative, Y - X, Exponent};
}

inline TNumber Subtract(const TNumber &A, TNumber B) {
  B.Negative = !B.Negative;
  return Add(A, B);
}

// The one rounding: to Bits significant bits, to nearest, ties to even.
inline TNumber RoundToBits(const TNumber &Value, unsigned Bits) {
  const unsigned Length = Value.Magnitude.BitLength();
  if (Length <= Bits)
    return Value;
  const unsigned Dropped = Length - Bits;
  TWide Kept = Value.Magnitude.ShiftedRight(Dropped);
  const bool Half = Value.Magnitude.Bit(Dropped - 1);
  const bool BelowHalf = Value.Magnitude.AnyBitBelow(Dropped - 1);
  if (Half && (BelowHalf || Kept.Bit(0)))
    Kept = Kept + TWide(1); // may reach 2^Bits, still exact
  return {Value.Negative, Kept, Value.Exponent + static_cast<int>(Dropped)};
}

// An extended (64-bit significand) step.
inline TNumber Ext(const TNumber &Value) { return RoundToBits(Value, 64); }

// Rounds to 53 bits and writes the double. Only the normal range and zero:
// outside it the 53-bit rounding would not be the double's, so it throws.
inline double ToDouble(const TNumber &Value) {
  const TNumber Rounded = RoundToBits(Value, 53);
  if (Rounded.Magnitude.IsZero())
    return Rounded.Negative ? -0.0 : 0.0;
  const int Top = Rounded.Exponent + static_cast<int>(Rounded.Magnitude.BitLength()) - 1;
  if (Top < -1022 || Top > 1023)
    throw std::range_error("exact reference: outside the normal range of double");
  const double Magnitude = std::ldexp(static_cast<double>(Rounded.Magnitude.Low64()), Rounded.Exponent);
  return Rounded.Negative ? -Magnitude : Magnitude;
}

// In the form TExtended keeps: the top bit of the significand set, zero as 0.
inline TExtended ToExtended(const TNumber &Value) {
  const TNumber Rounded = Ext(Value);
  const unsigned Length = Rounded.Magnitude.BitLength();
  if (Length == 0)
    return {Rounded.Negative, 0, 0};
  if (Length > 64) // rounded up to 2^64
    return {Rounded.Negative, std::uint64_t{1} << 63, Rounded.Exponent + 1};
  const unsigned Up = 64 - Length;
  return {Rounded.Negative, Rounded.Magnitude.ShiftedLeft(Up).Low64(),
          Rounded.Exponent - static_cast<int>(Up)};
}

inline TVerdict Verdict(double Profit) {
  if (Profit < 0)
    return TVerdict::Ill;
  if (Profit <= 100)
    return TVerdict::NotSerious;
  if (Profit <= 1000)
    return TVerdict::Low;
  return TVerdict::GoSell;
}

// The batch with the rounding points of the x87 extended format: each
// product and sum rounded to 64 bits, then only the named result to a double.
inline double CostPerShot(const TCalcInput &In, const TShotRates &Rates) {
  return ToDouble(Ext(Add(Ext(Multiply(FromInt(In.OrePrice), FromDouble(Rates.OrePerShot))),
                          Ext(Multiply(FromInt(In.CrystalPrice), FromDouble(Rates.CrystalsPerShot))))));
}

inline TCalcResult Batch(const TCalcInput &In, const TShotRates &Rates) {
  const TNumber Ore = FromDouble(Rates.OrePerShot);
  const TNumber Crystals = FromDouble(Rates.CrystalsPerShot);
  const TNumber Count = FromInt(In.ShotCount);
  TCalcResult R;
  R.CostPerShot = CostPerShot(In, Rates);
  const TNumber Cost = FromDouble(R.CostPerShot);
  R.OreNeeded = ToDouble(Ext(Multiply(Count, Ore)));
  R.CrystalsNeeded = ToDouble(Ext(Multiply(Count, Crystals)));
  R.TotalCost = ToDouble(Ext(Multiply(Count, Cost)));
  R.Profit = ToDouble(Ext(Multiply(Ext(Subtract(FromInt(In.SellPrice), Cost)), Count)));
  R.Verdict = Verdict(R.Profit);
  return R;
}

} // namespace exact
