// SPDX-License-Identifier: MIT
#include "calc/shots.h"

#include <cstddef>

namespace {

struct TRecipe {
  TShotRates Plain;
  TShotRates Blessed;
};

// Division in a constant expression rounds the exact quotient once, which
// gives the double nearest to the fraction.
constexpr std::array<TRecipe, ShotTypeCount> Recipes = {{
    {{0.03, 0.01}, {0.08, 0.02}},                   // SpS D
    {{0.05, 0.005}, {0.15, 0.01}},                  // SpS C
    {{0.1, 1.0 / 150}, {0.16, 0.02}},               // SpS B
    {{0.11, 0.005}, {0.35, 0.01}},                  // SpS A
    {{0.075, 0.005}, {0.25, 0.01}},                 // SpS S
    {{0.01, 0.01}, {0.01, 0.01}},                   // SS D
    {{1.0 / 60, 1.0 / 300}, {1.0 / 60, 1.0 / 300}}, // SS C
    {{1.0 / 30, 1.0 / 300}, {1.0 / 30, 1.0 / 300}}, // SS B
    {{1.0 / 15, 1.0 / 300}, {1.0 / 15, 1.0 / 300}}, // SS A
    {{0.16, 0.004}, {0.16, 0.004}},                 // SS S
}};

} // namespace

TShotRates GetShotRates(std::int32_t Index, bool Blessed) {
  if (Index < 0 || Index >= ShotTypeCount)
    return {};
  const TRecipe &Recipe = Recipes[static_cast<std::size_t>(Index)];
  return Blessed ? Recipe.Blessed : Recipe.Plain;
}
