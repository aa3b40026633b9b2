// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The ten craftable shot types, in the order the main window lists them.
// A type travels through the program as the list's signed item index:
// -1 means "none selected", and any index outside 0..9 behaves the same.
enum TShotType : std::int32_t {
  stSpsD,
  stSpsC,
  stSpsB,
  stSpsA,
  stSpsS,
  stSsD,
  stSsC,
  stSsB,
  stSsA,
  stSsS,
};

inline constexpr std::int32_t ShotTypeCount = 10;

// Item texts of the shot type list, indexed by TShotType. The one source of
// these texts: the window builds its list from here.
inline constexpr std::array<std::string_view, ShotTypeCount> ShotItemTexts = {
    "SpS D-grade", "SpS C-grade", "SpS B-grade", "SpS A-Grade", "SpS S-Grade",
    "SS D-grade",  "SS C-grade",  "SS B-grade",  "SS A-Grade",  "SS S-Grade",
};

// Material spent on one shot: units of ore (Spirit Ore for Spiritshots, Soul
// Ore for Soulshots) and grade crystals.
struct TShotRates {
  double OrePerShot = 0;
  double CrystalsPerShot = 0;

  friend bool operator==(const TShotRates &, const TShotRates &) = default;
};

// The built-in recipe of a shot type.
//
//   GetShotRates(stSpsD, false) -> {0.03, 0.01}
//   GetShotRates(stSpsD, true)  -> {0.08, 0.02}   Blessed Spiritshot
//   GetShotRates(stSsC, true)   -> {1/60, 1/300}  Blessed has no effect on Soulshots
//   GetShotRates(-1, false)     -> {0, 0}         nothing selected
//   GetShotRates(10, true)      -> {0, 0}         any index outside 0..9
//
// Rates written as fractions (1/150, 1/60, 1/30, 1/15, 1/300) are the doubles
// nearest to the fraction itself, not to a shortened decimal: 1/150 is
// 0x3F7B4E81B4E81B4F. Pure; cannot fail.
TShotRates GetShotRates(std::int32_t Index, bool Blessed);
