// SPDX-License-Identifier: MIT
// The page's way into the core, through embind. The page passes each field
// as its UTF-8 bytes (a Uint8Array), so a NUL or any other byte reaches
// CalculateBatch exactly as typed, with its length.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "cli/BreakEven.h"

namespace {

using emscripten::val;

val Text(std::string_view Text) { return val(std::string(Text)); }

char32_t Separator(const std::wstring &Regional) {
  std::u32string Text;
  for (const wchar_t C : Regional) {
    Text += static_cast<char32_t>(C);
  }
  return ResolveDecimalSeparator(Text);
}

// One press of the calculate button. The answer is an object:
//   {Outcome: "result", Lines: {CostPerShot: "5", ..., Verdict: "..."}, Rows: [[cell, ...], ...]}
//   {Outcome: "conversion", Message: "'x' is not a valid integer value."}
//   {Outcome: "range"}
val Press(const std::string &Ore, const std::string &Crystal, const std::string &Count, const std::string &Sell,
          std::int32_t ShotIndex, bool Blessed, const std::wstring &RegionalSeparator) {
  val Answer = val::object();
  const TCalcOutcome Outcome = CalculateBatch(Ore, Crystal, Count, Sell, ShotIndex, Blessed);
  if (const auto *Failure = std::get_if<TConversionError>(&Outcome)) {
    Answer.set("Outcome", "conversion");
    std::string Message = Failure->Message;
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.') {
      Message += '.';
    }
    Answer.set("Message", Message);
    return Answer;
  }
  if (std::holds_alternative<TRangeError>(Outcome)) {
    Answer.set("Outcome", "range");
    return Answer;
  }
  const char32_t Sep = Separator(RegionalSeparator);
  const auto &Result = std::get<TCalcResult>(Outcome);
  Answer.set("Outcome", "result");
  val Lines = val::object();
  Lines.set("CostPerShot", FormatResultNumber(Result.CostPerShot, Sep));
  Lines.set("OreNeeded", FormatResultNumber(Result.OreNeeded, Sep));
  Lines.set("CrystalsNeeded", FormatResultNumber(Result.CrystalsNeeded, Sep));
  Lines.set("TotalCost", FormatResultNumber(Result.TotalCost, Sep));
  Lines.set("Profit", FormatResultNumber(Result.Profit, Sep));
  Lines.set("Verdict", Text(Result.Verdict));
  Answer.set("Lines", Lines);

  struct TRow {
    std::int32_t Index;
    bool Blessed;
    TCalcResult Result;
    std::optional<std::int32_t> BreakEven;
  };
  std::vector<TRow> Rows;
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    for (const bool B : {false, true}) {
      if (B && GetShotRates(Index, true) == GetShotRates(Index, false)) {
        continue;
      }
      Rows.push_back({Index, B, std::get<TCalcResult>(CalculateBatch(Ore, Crystal, Count, Sell, Index, B)),
                      BreakEvenPrice(Ore, Crystal, Count, Index, B)});
    }
  }
  std::stable_sort(Rows.begin(), Rows.end(),
                   [](const TRow &A, const TRow &B) { return A.Result.Profit > B.Result.Profit; });
  val Table = val::array();
  for (const TRow &Row : Rows) {
    val Cells = val::array();
    Cells.call<void>("push", Text(ShotItemTexts[static_cast<std::size_t>(Row.Index)]));
    Cells.call<void>("push", Text(Row.Blessed ? "да" : "нет"));
    for (const double V : {Row.Result.CostPerShot, Row.Result.OreNeeded, Row.Result.CrystalsNeeded,
                           Row.Result.TotalCost, Row.Result.Profit}) {
      Cells.call<void>("push", FormatResultNumber(V, Sep));
    }
    Cells.call<void>("push", Text(Row.Result.Verdict));
    Cells.call<void>("push", Row.BreakEven ? std::to_string(*Row.BreakEven) : std::string());
    Table.call<void>("push", Cells);
  }
  Answer.set("Rows", Table);
  return Answer;
}

// The texts the page takes from the core when it is built.
val PageTexts() {
  val Texts = val::object();
  val Items = val::array();
  for (const std::string_view Item : ShotItemTexts) {
    Items.call<void>("push", Text(Item));
  }
  Texts.set("ShotItems", Items);
  val Head = val::array();
  for (const std::string_view Column : {"Тип таблеток", "Blessed", "Себестоимость", "Руды", "Кристаллов",
                                        "Стоимость всех", "Навар", "Диагноз", "Безубыточная цена"}) {
    Head.call<void>("push", Text(Column));
  }
  Texts.set("CompareColumns", Head);
  return Texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(tabletki) {
  emscripten::function("Press", &Press);
  emscripten::function("PageTexts", &PageTexts);
}
