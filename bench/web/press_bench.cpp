// SPDX-License-Identifier: MIT
// A press of the calculate button, timed the same way natively and in wasm
// (under Node): the window's press (conversions, arithmetic, verdict, five
// texts) and the page's extra, the comparison of every shot type with its
// break-even prices. Prints nanoseconds per press, the best of five rounds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "bench/presses.h"
#include "calc/batch.h"
#include "calc/compare.h"
#include "calc/format.h"
#include "calc/texts.h"

namespace {

std::size_t Sink = 0;

void WindowPress(const TPress &Press) {
  const auto Outcome =
      CalculateBatch(Press.Ore, Press.Crystal, Press.Count, Press.Sell, Press.Type, Press.Blessed);
  const TCalcResult &R = std::get<TCalcResult>(Outcome);
  for (const TResultLine &Line : ResultLines)
    Sink += FormatResultNumber(R.*Line.Member, U',').size();
  Sink += VerdictText(R.Verdict).size();
}

void Comparison(const TPress &Press) {
  const auto Outcome = CompareShotTypes(Press.Ore, Press.Crystal, Press.Count, Press.Sell);
  for (const TCompareRow &Row : std::get<std::vector<TCompareRow>>(Outcome)) {
    for (const TResultLine &Line : ResultLines)
      Sink += FormatResultNumber(Row.Result.*Line.Member, U',').size();
    Sink += static_cast<std::size_t>(Row.BreakEven.value_or(0));
  }
}

template <class F> double NanosecondsPerPress(F Press, int Count) {
  const std::vector<TPress> Inputs = Presses();
  double Best = 1e300;
  for (int Round = 0; Round < 5; ++Round) {
    const auto Start = std::chrono::steady_clock::now();
    for (int I = 0; I < Count; ++I)
      Press(Inputs[static_cast<std::size_t>(I) % Inputs.size()]);
    const std::chrono::duration<double, std::nano> Took = std::chrono::steady_clock::now() - Start;
    Best = std::min(Best, Took.count() / Count);
  }
  return Best;
}

} // namespace

int main() {
  std::printf("window press: %.0f ns\n", NanosecondsPerPress(WindowPress, 200000));
  std::printf("comparison:   %.0f ns\n", NanosecondsPerPress(Comparison, 2000));
  return Sink == 0;
}
