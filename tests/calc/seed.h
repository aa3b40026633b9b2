// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

// Seed of a randomised test. A fixed default, so two runs of one commit test
// the same cases; TABLETKI_SEED replays or varies it. Printed on every run.
inline std::uint32_t TestSeed() {
  constexpr std::uint32_t DefaultSeed = 20260101;
  std::uint32_t Seed = DefaultSeed;
  if (const char *Text = std::getenv("TABLETKI_SEED"))
    Seed = static_cast<std::uint32_t>(std::stoul(Text, nullptr, 0));
  const auto *Test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::cout << "[ seed     ] " << (Test ? Test->name() : "") << ": TABLETKI_SEED=" << Seed << std::endl;
  ::testing::Test::RecordProperty("TABLETKI_SEED", std::to_string(Seed));
  return Seed;
}

// Draws from the generator's raw output only: the standard fixes the output
// of mt19937_64 but not that of its distributions, so a seed picks the same
// cases with every standard library.
class TTestRandom {
public:
  explicit TTestRandom(std::uint32_t Seed) : Engine(Seed) {}

  std::uint64_t Bits() { return Engine(); }
  bool Coin() { return (Engine() >> 63) != 0; }
  // Uniform in [0, Bound), Bound > 0; the bias of a 64-bit modulo is negligible here.
  std::uint64_t Below(std::uint64_t Bound) { return Engine() % Bound; }
  std::int32_t Between(std::int32_t Low, std::int32_t High) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(Low) +
                                     static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(
                                         static_cast<std::int64_t>(High) - Low + 1))));
  }
  // 1 to 2147483647 with a uniformly chosen bit length, so small values are
  // as common as huge ones.
  std::int32_t LogUniformPositive() {
    const auto Length = static_cast<unsigned>(Below(31)) + 1;
    const std::uint64_t Low = std::uint64_t{1} << (Length - 1);
    return static_cast<std::int32_t>(Low + Below(Low));
  }

private:
  std::mt19937_64 Engine;
};
