// SPDX-License-Identifier: MIT
#include "calc/shots.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "calc/compat.h"

namespace {

// Compares the rates from GetShotRates with a table of expected bit patterns and spot-checks the
// list texts. Each row calls the function with an index and a blessed flag, then compares both
// rates as 64-bit integers, so a difference in the last bit fails. Indexes outside the list, down
// to INT32_MIN and up to INT32_MAX, must give zero for both rates.
std::uint64_t Bits(double Value) { return BitCast<std::uint64_t>(Value); }

struct TRateCase {
  const char *Name;
  std::int32_t Index;
  // The Ss rows expect the same rates with and without this flag; for the Sps rows it changes
  // them.
  bool Blessed;
  std::uint64_t OreBits;
  std::uint64_t CrystalBits;
};

// Bit patterns of the doubles nearest to each decimal or fraction, so a rate
// typed as a shortened decimal (0.0067 for 1/150) cannot pass.
const TRateCase RateCases[] = {
    {"SpsD", stSpsD, false, Bits(0.03), Bits(0.01)},
    {"SpsD blessed", stSpsD, true, Bits(0.08), Bits(0.02)},
    {"SpsC", stSpsC, false, Bits(0.05), Bits(0.005)},
    {"SpsC blessed", stSpsC, true, Bits(0.15), Bits(0.01)},
    {"SpsB", stSpsB, false, Bits(0.1), 0x3F7B4E81B4E81B4F},
    {"SpsB blessed", stSpsB, true, Bits(0.16), Bits(0.02)},
    {"SpsA", stSpsA, false, Bits(0.11), Bits(0.005)},
    {"SpsA blessed", stSpsA, true, Bits(0.35), Bits(0.01)},
    {"SpsS", stSpsS, false, Bits(0.075), Bits(0.005)},
    {"SpsS blessed", stSpsS, true, Bits(0.25), Bits(0.01)},
    {"SsD", stSsD, false, Bits(0.01), Bits(0.01)},
    {"SsD blessed ignored", stSsD, true, Bits(0.01), Bits(0.01)},
    {"SsC", stSsC, false, 0x3F91111111111111, 0x3F6B4E81B4E81B4F},
    {"SsC blessed ignored", stSsC, true, 0x3F91111111111111, 0x3F6B4E81B4E81B4F},
    {"SsB", stSsB, false, 0x3FA1111111111111, 0x3F6B4E81B4E81B4F},
    {"SsB blessed ignored", stSsB, true, 0x3FA1111111111111, 0x3F6B4E81B4E81B4F},
    {"SsA", stSsA, false, 0x3FB1111111111111, 0x3F6B4E81B4E81B4F},
    {"SsA blessed ignored", stSsA, true, 0x3FB1111111111111, 0x3F6B4E81B4E81B4F},
    {"SsS", stSsS, false, Bits(0.16), Bits(0.004)},
    {"SsS blessed ignored", stSsS, true, Bits(0.16), Bits(0.004)},
    {"none", -1, false, 0, 0},
    {"none blessed", -1, true, 0, 0},
    {"past the end", 10, true, 0, 0},
    {"far negative", INT32_MIN, false, 0, 0},
    {"far positive", INT32_MAX, true, 0, 0},
};

TEST(GetShotRates, MatchesTheRecipeTableBitForBit) {
  for (const TRateCase &Case : RateCases) {
    SCOPED_TRACE(Case.Name);
    const TShotRates Rates = GetShotRates(Case.Index, Case.Blessed);
    // An expected pattern of 0 is +0.0 exactly, so a rate of -0.0 would fail.
    EXPECT_EQ(Bits(Rates.OrePerShot), Case.OreBits);
    EXPECT_EQ(Bits(Rates.CrystalsPerShot), Case.CrystalBits);
  }
}

// Samples four entries, among them the last Sps row before the Ss ones start. The comparison is
// case-sensitive, and the texts do mix "D-grade" with "A-Grade".
TEST(ShotItemTexts, AreTheListTextsInIndexOrder) {
  EXPECT_EQ(ShotItemTexts[stSpsD], "SpS D-grade");
  EXPECT_EQ(ShotItemTexts[stSpsA], "SpS A-Grade");
  EXPECT_EQ(ShotItemTexts[stSsD], "SS D-grade");
  EXPECT_EQ(ShotItemTexts[stSsS], "SS S-Grade");
}

} // namespace
