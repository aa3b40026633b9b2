// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A binary floating-point number with a 64-bit significand, the precision of
// the x87 "extended" format, done in integer code so that results are the
// same with every compiler and CPU (no long double, no FPU control word, no
// FMA contraction can change them).
//
// Every operation returns the exact result rounded once to 64 significant
// bits, to nearest, ties to even. The exponent is an int and never saturates;
// the batch calculation stays far from the limits of double, which is the
// only range ExtToDouble handles (normal numbers and zero).
struct TExtended {
  bool Negative = false;
  std::uint64_t Significand = 0; // 0 for zero, otherwise the top bit is set
  std::int32_t Exponent = 0;     // value = Significand * 2^Exponent
};

TExtended ExtFromInt(std::int32_t Value); // exact
TExtended ExtFromDouble(double Value);    // exact; Value must be finite
TExtended ExtMul(const TExtended &A, const TExtended &B);
TExtended ExtAdd(const TExtended &A, const TExtended &B);
TExtended ExtSub(const TExtended &A, const TExtended &B);

// Rounds to the nearest double, ties to even. An exact zero keeps its sign.
double ExtToDouble(const TExtended &Value);
