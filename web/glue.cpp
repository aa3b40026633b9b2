// SPDX-License-Identifier: MIT
// The page's way into the core, through embind. Everything the page shows
// of a calculation is made here from calc/: the numbers in the result
// format, the verdict's words, the message with its full stop, and the
// comparison of every shot type. The page passes each field as its UTF-8
// bytes (a Uint8Array), so a NUL or any other byte reaches CalculateBatch
// exactly as typed, with its length.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/compare.h"
#include "calc/comparetable.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "calc/texts.h"

namespace {

using emscripten::val;

val Text(std::string_view Text) { return val(std::string(Text)); }

// The regional separator arrives as a JavaScript string, which embind hands
// over as UTF-32 (wchar_t is 32 bits in wasm).
char32_t Separator(const std::wstring &Regional) {
  std::u32string Text;
  for (const wchar_t C : Regional) {
    Text += static_cast<char32_t>(C);
  }
  return ResolveDecimalSeparator(Text);
}

// The comparison's rows, each cell as calc/comparetable.h makes it. They
// cross to JavaScript as one text, cells ended by U+001F and rows by U+001E
// (no cell holds either), because a call through embind for each cell would
// cost several times the comparison itself.
std::string CompareCells(const std::vector<TCompareRow> &Rows, char32_t Sep) {
  std::string Table;
  for (const TCompareRow &Row : Rows) {
    for (const std::string &Cell : CompareRowCells(Row, Sep)) {
      Table += Cell;
      Table += '\x1F';
    }
    Table += '\x1E';
  }
  return Table;
}

// One press of the calculate button. The answer is an object:
//   {Outcome: "result", Lines: {CostPerShot: "5", ..., Verdict: "Иди банчить"}, Rows: "cell\x1F...\x1E..."}
//   {Outcome: "conversion", Message: "'x' is not a valid integer value."}
//   {Outcome: "range"}
// Lines is keyed by ResultLines' names and VerdictName; the page's result
// labels carry those names.
val Press(const std::string &Ore, const std::string &Crystal, const std::string &Count,
          const std::string &Sell, std::int32_t ShotIndex, bool Blessed,
          const std::wstring &RegionalSeparator) {
  val Answer = val::object();
  const TCalcOutcome Outcome = CalculateBatch(Ore, Crystal, Count, Sell, ShotIndex, Blessed);
  if (const auto *Failure = std::get_if<TConversionError>(&Outcome)) {
    Answer.set("Outcome", "conversion");
    Answer.set("Message", WithFullStop(Failure->Message));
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
  for (const TResultLine &Line : ResultLines) {
    Lines.set(Text(Line.Name), FormatResultNumber(Result.*Line.Member, Sep));
  }
  Lines.set(Text(VerdictName), Text(VerdictText(Result.Verdict)));
  Answer.set("Lines", Lines);
  // The comparison has an outcome of its own, looked at rather than assumed
  // from the calculation's (the command line does the same): without rows
  // the page shows no table.
  const TCompareOutcome Compared = CompareShotTypes(Ore, Crystal, Count, Sell);
  const auto *Rows = std::get_if<std::vector<TCompareRow>>(&Compared);
  Answer.set("Rows", Rows != nullptr ? CompareCells(*Rows, Sep) : std::string());
  return Answer;
}

// The texts the page is built with: the shot type list, the comparison's
// columns in cell order (each heading, and whether it holds numbers), and the
// names the result labels carry.
val PageTexts() {
  val Texts = val::object();
  val Items = val::array();
  for (const std::string_view Item : ShotItemTexts) {
    Items.call<void>("push", Text(Item));
  }
  Texts.set("ShotItems", Items);
  val Headings = val::array();
  val Numbers = val::array();
  for (const TCompareColumn &Column : CompareColumns) {
    Headings.call<void>("push", Text(Column.Heading));
    Numbers.call<void>("push", Column.Number);
  }
  val Names = val::array();
  for (const TResultLine &Line : ResultLines) {
    Names.call<void>("push", Text(Line.Name));
  }
  Names.call<void>("push", Text(VerdictName));
  Texts.set("CompareHeadings", Headings);
  Texts.set("CompareNumbers", Numbers);
  Texts.set("ResultNames", Names);
  return Texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(tabletki) {
  emscripten::function("Press", &Press);
  emscripten::function("PageTexts", &PageTexts);
}
