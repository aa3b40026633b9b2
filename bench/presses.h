// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A fixed sample of calculate-button presses, the same for every benchmark and
// platform: prices and counts across their usual ranges, every shot type and
// none, Blessed on every other press.
struct TPress {
  std::string Ore, Crystal, Count, Sell;
  std::int32_t Type;
  bool Blessed;
};

inline std::vector<TPress> Presses() {
  std::mt19937 Random(12345);
  std::uniform_int_distribution<int> Price(1, 200000), Count(1, 100000), Type(-1, 9);
  std::vector<TPress> Result;
  for (int I = 0; I < 1024; ++I)
    Result.push_back({std::to_string(Price(Random)), std::to_string(Price(Random)),
                      std::to_string(Count(Random)), std::to_string(Price(Random) / 100), Type(Random),
                      (I & 1) != 0});
  return Result;
}
