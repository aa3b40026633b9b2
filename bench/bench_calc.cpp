// SPDX-License-Identifier: MIT
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/presses.h"
#include "calc/batch.h"
#include "calc/format.h"
#include "calc/texts.h"

namespace {

// Times a calculate-button press end to end, then number formatting alone, then snprintf on the
// same doubles. Presses() supplies the fixed inputs; the two formatting benchmarks get theirs from
// here, by running each press through CalculateBatch and flattening its ResultLines members into
// one list. That setup happens before the timed loop, so only the loop body is measured.
std::vector<double> ResultNumbers() {
  std::vector<double> Numbers;
  for (const TPress &Press : Presses()) {
    const auto Outcome =
        CalculateBatch(Press.Ore, Press.Crystal, Press.Count, Press.Sell, Press.Type, Press.Blessed);
    // std::get throws if the press was rejected; the sample's prices and counts start at 1 and its
    // selling prices at 0, so each yields a result.
    const TCalcResult &R = std::get<TCalcResult>(Outcome);
    for (const TResultLine &Line : ResultLines)
      Numbers.push_back(R.*Line.Member);
  }
  return Numbers;
}

// One press of the calculate button: four conversions, the arithmetic, the
// verdict and the five texts.
void BM_PressWithFormatting(benchmark::State &State) {
  const std::vector<TPress> Inputs = Presses();
  std::size_t I = 0;
  for (auto _ : State) {
    // The index wraps: iteration 1024 takes press 0 again.
    const TPress &Press = Inputs[I++ % Inputs.size()];
    const auto Outcome =
        CalculateBatch(Press.Ore, Press.Crystal, Press.Count, Press.Sell, Press.Type, Press.Blessed);
    const TCalcResult &R = std::get<TCalcResult>(Outcome);
    for (const TResultLine &Line : ResultLines) {
      std::string Text = FormatResultNumber(R.*Line.Member, U',');
      benchmark::DoNotOptimize(Text);
    }
    std::string_view Verdict = VerdictText(R.Verdict);
    benchmark::DoNotOptimize(Verdict);
  }
}
BENCHMARK(BM_PressWithFormatting);

void BM_FormatResultNumber(benchmark::State &State) {
  const std::vector<double> Numbers = ResultNumbers();
  std::size_t I = 0;
  for (auto _ : State) {
    std::string Text = FormatResultNumber(Numbers[I++ % Numbers.size()], U'.');
    benchmark::DoNotOptimize(Text);
  }
}
BENCHMARK(BM_FormatResultNumber);

// The libc's exact 18-digit conversion on the same doubles, for scale.
void BM_SnprintfE17(benchmark::State &State) {
  const std::vector<double> Numbers = ResultNumbers();
  std::size_t I = 0;
  std::array<char, 40> Buffer{};
  for (auto _ : State) {
    // At most 25 characters plus the terminator (sign, digit, point, 17 digits, e+308), so 40
    // bytes hold it whole.
    const int Length = std::snprintf(Buffer.data(), Buffer.size(), "%.17e", Numbers[I++ % Numbers.size()]);
    benchmark::DoNotOptimize(Length);
    benchmark::DoNotOptimize(Buffer);
  }
}
BENCHMARK(BM_SnprintfE17);

} // namespace

BENCHMARK_MAIN();
