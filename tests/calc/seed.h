// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/common/Seed.h"

// Seed of a randomised test. A fixed default, so two runs of one commit test
// the same cases; TABLETKI_SEED replays or varies it. Printed on every run. A
// test starts with ASSERT_TRUE(TestSeed(Seed)), so a text that is no seed
// fails it with the reason instead of running it from some other seed.
inline ::testing::AssertionResult TestSeed(std::uint64_t &Seed) {
  constexpr std::uint64_t DefaultSeed = 20260101;
  const TSeedReading Reading = SeedFromEnvironment(DefaultSeed);
  if (!Reading.Error.empty())
    return ::testing::AssertionFailure() << Reading.Error;
  Seed = Reading.Seed;
  const auto *Test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::cout << SeedLine(Test ? Test->name() : "", Seed) << std::endl;
  ::testing::Test::RecordProperty(SeedVariable, std::to_string(Seed));
  return ::testing::AssertionSuccess();
}

// Draws from the generator's raw output only: the standard fixes the output
// of mt19937_64 but not that of its distributions, so a seed picks the same
// cases with every standard library.
class TTestRandom {
public:
  explicit TTestRandom(std::uint64_t Seed) : Engine(Seed) {}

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
