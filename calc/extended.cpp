// SPDX-License-Identifier: MIT
#include "calc/extended.h"

#include <cmath>
#include <limits>

#include "calc/compat.h"

static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE 754 binary64");

namespace {

struct TU128 {
  std::uint64_t Hi = 0;
  std::uint64_t Lo = 0;
};

// 64 x 64 -> 128 bits from 32-bit halves: portable where no 128-bit type exists.
TU128 MulWide(std::uint64_t A, std::uint64_t B) {
  const std::uint64_t ALo = A & 0xFFFFFFFFu, AHi = A >> 32;
  const std::uint64_t BLo = B & 0xFFFFFFFFu, BHi = B >> 32;
  const std::uint64_t LoLo = ALo * BLo;
  const std::uint64_t HiLo = AHi * BLo;
  const std::uint64_t LoHi = ALo * BHi;
  const std::uint64_t HiHi = AHi * BHi;
  const std::uint64_t Middle = (LoLo >> 32) + (HiLo & 0xFFFFFFFFu) + (LoHi & 0xFFFFFFFFu);
  return {HiHi + (HiLo >> 32) + (LoHi >> 32) + (Middle >> 32), (Middle << 32) | (LoLo & 0xFFFFFFFFu)};
}

bool IsZero(const TU128 &X) { return X.Hi == 0 && X.Lo == 0; }

TU128 Add(const TU128 &A, const TU128 &B) {
  const std::uint64_t Lo = A.Lo + B.Lo;
  return {A.Hi + B.Hi + (Lo < A.Lo ? 1u : 0u), Lo};
}

TU128 Sub(const TU128 &A, const TU128 &B) { return {A.Hi - B.Hi - (A.Lo < B.Lo ? 1u : 0u), A.Lo - B.Lo}; }

// Shifts right by Count (any amount); reports whether a set bit fell off.
TU128 ShiftRight(const TU128 &X, unsigned Count, bool &Lost) {
  if (Count == 0) {
    Lost = false;
    return X;
  }
  if (Count >= 128) {
    Lost = !IsZero(X);
    return {};
  }
  if (Count >= 64) {
    const unsigned C = Count - 64;
    Lost = X.Lo != 0 || (C != 0 && (X.Hi << (64 - C)) != 0);
    return {0, C == 0 ? X.Hi : X.Hi >> C};
  }
  Lost = (X.Lo << (64 - Count)) != 0;
  return {X.Hi >> Count, (X.Lo >> Count) | (X.Hi << (64 - Count))};
}

TU128 ShiftLeft(const TU128 &X, unsigned Count) {
  if (Count == 0)
    return X;
  if (Count >= 64)
    return {X.Lo << (Count - 64), 0};
  return {(X.Hi << Count) | (X.Lo >> (64 - Count)), X.Lo << Count};
}

unsigned BitLength(const TU128 &X) {
  return X.Hi != 0 ? 128u - static_cast<unsigned>(std::countl_zero(X.Hi))
                   : 64u - static_cast<unsigned>(std::countl_zero(X.Lo));
}

// Rounds (Magnitude + a fraction below its last bit if Sticky) * 2^Exponent
// to 64 significant bits. When Sticky is set, Magnitude must already have
// more than 65 bits, so the lost fraction lies below the rounding bit.
TExtended Round(bool Negative, TU128 Magnitude, std::int32_t Exponent, bool Sticky) {
  if (IsZero(Magnitude))
    return {};
  const unsigned Length = BitLength(Magnitude);
  if (Length <= 64) {
    const unsigned Shift = 64 - Length;
    return {Negative, ShiftLeft(Magnitude, Shift).Lo, Exponent - static_cast<std::int32_t>(Shift)};
  }
  const unsigned Shift = Length - 64;
  bool Below = false;
  const TU128 Kept = ShiftRight(Magnitude, Shift, Below);
  // Bit Shift-1 decides; the bits under it and Sticky only break a tie.
  bool Rest = false;
  const TU128 GuardAndRest = ShiftRight(Magnitude, Shift - 1, Rest);
  const bool Guard = (GuardAndRest.Lo & 1u) != 0;
  Rest = Rest || Sticky;
  std::uint64_t Significand = Kept.Lo;
  std::int32_t ResultExponent = Exponent + static_cast<std::int32_t>(Shift);
  if (Guard && (Rest || (Significand & 1u) != 0)) {
    ++Significand;
    if (Significand == 0) { // carried out of the top bit
      Significand = std::uint64_t{1} << 63;
      ++ResultExponent;
    }
  }
  return {Negative, Significand, ResultExponent};
}

TExtended Normalize(bool Negative, std::uint64_t Magnitude, std::int32_t Exponent) {
  return Round(Negative, {0, Magnitude}, Exponent, false);
}

} // namespace

TExtended ExtFromInt(std::int32_t Value) {
  const bool Negative = Value < 0;
  const std::uint64_t Magnitude = Negative ? 0u - static_cast<std::uint64_t>(static_cast<std::int64_t>(Value))
                                           : static_cast<std::uint64_t>(Value);
  return Normalize(Negative, Magnitude, 0);
}

TExtended ExtFromDouble(double Value) {
  const auto Bits = BitCast<std::uint64_t>(Value);
  const bool Negative = (Bits >> 63) != 0;
  const auto BiasedExponent = static_cast<std::int32_t>((Bits >> 52) & 0x7FF);
  std::uint64_t Fraction = Bits & ((std::uint64_t{1} << 52) - 1);
  if (BiasedExponent == 0) { // zero or subnormal
    TExtended Result = Normalize(Negative, Fraction, -1074);
    Result.Negative = Negative;
    return Result;
  }
  Fraction |= std::uint64_t{1} << 52;
  return Normalize(Negative, Fraction, BiasedExponent - 1075);
}

TExtended ExtMul(const TExtended &A, const TExtended &B) {
  const bool Negative = A.Negative != B.Negative;
  if (A.Significand == 0 || B.Significand == 0)
    return {Negative, 0, 0};
  // Both significands have their top bit set, so the product has 127 or 128
  // bits and Round never needs the sticky path.
  return Round(Negative, MulWide(A.Significand, B.Significand), A.Exponent + B.Exponent, false);
}

TExtended ExtAdd(const TExtended &A, const TExtended &B) {
  if (B.Significand == 0)
    return A.Significand == 0 ? TExtended{A.Negative && B.Negative, 0, 0} : A;
  if (A.Significand == 0)
    return B;

  // Big is the operand of larger magnitude; equal exponents compare significands.
  const bool ASmaller =
      A.Exponent < B.Exponent || (A.Exponent == B.Exponent && A.Significand < B.Significand);
  const TExtended &Big = ASmaller ? B : A;
  const TExtended &Small = ASmaller ? A : B;

  // Big's significand sits at bits 126..63, leaving a bit of headroom for the
  // carry of a sum and 63 bits of room below for Small's shifted bits.
  const TU128 BigBits = ShiftLeft({0, Big.Significand}, 63);
  bool Sticky = false;
  const TU128 SmallBits = ShiftRight(ShiftLeft({0, Small.Significand}, 63),
                                     static_cast<unsigned>(Big.Exponent - Small.Exponent), Sticky);
  const std::int32_t Exponent = Big.Exponent - 63;

  if (Big.Negative == Small.Negative)
    return Round(Big.Negative, Add(BigBits, SmallBits), Exponent, Sticky);

  // Subtracting a truncated value plus a lost fraction: take one more unit off
  // and keep the fraction as sticky. Sticky only occurs when Small lies more
  // than 63 bits lower, so the difference keeps at least 125 bits.
  TU128 Difference = Sub(BigBits, SmallBits);
  if (Sticky)
    Difference = Sub(Difference, {0, 1});
  if (IsZero(Difference))
    return {}; // x - x is +0 when rounding to nearest
  return Round(Big.Negative, Difference, Exponent, Sticky);
}

TExtended ExtSub(const TExtended &A, const TExtended &B) {
  TExtended NegatedB = B;
  NegatedB.Negative = !B.Negative;
  return ExtAdd(A, NegatedB);
}

double ExtToDouble(const TExtended &Value) {
  if (Value.Significand == 0)
    return Value.Negative ? -0.0 : 0.0;
  // Keep 53 of the 64 bits, to nearest, ties to even.
  std::uint64_t Kept = Value.Significand >> 11;
  const std::uint64_t Dropped = Value.Significand & 0x7FFu;
  std::int32_t Exponent = Value.Exponent + 11;
  if (Dropped > 0x400u || (Dropped == 0x400u && (Kept & 1u) != 0)) {
    ++Kept;
    if (Kept == (std::uint64_t{1} << 53)) {
      Kept >>= 1;
      ++Exponent;
    }
  }
  // Kept is below 2^53, so the conversion is exact; so is ldexp in the normal range.
  const double Magnitude = std::ldexp(static_cast<double>(Kept), Exponent);
  return Value.Negative ? -Magnitude : Magnitude;
}
