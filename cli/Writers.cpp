// SPDX-License-Identifier: MIT
#include "cli/Writers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/comparetable.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "calc/texts.h"
#include "cli/Formats.h"
#include "cli/Translate.h"

namespace {

std::string SeparatorJson(char32_t Separator) {
  std::string Text;
  AppendUtf8(Text, Separator);
  return JsonString(Text);
}

// The members of a result's JSON object, each line indented by Indent, the
// last without its comma and line end.
std::string JsonResultMembers(std::int32_t Index, bool Blessed, const TCalcResult &Result, char32_t Separator,
                              std::string_view Indent) {
  const std::string Lead(Indent);
  const bool Typed = Index >= 0 && Index < ShotTypeCount;
  std::string Json;
  Json += Lead + "\"ShotType\": " +
          (Typed ? JsonString(ShotItemTexts[static_cast<std::size_t>(Index)]) : std::string("null")) + ",\n";
  Json += Lead + "\"ShotIndex\": " + std::to_string(Index) + ",\n";
  Json += Lead + "\"Blessed\": " + (Blessed ? "true" : "false") + ",\n";
  for (const TResultLine &Line : ResultLines) {
    const double Value = Result.*Line.Member;
    Json += Lead + JsonString(Line.Name) +
            ": {\"Text\": " + JsonString(FormatResultNumber(Value, Separator)) +
            ", \"Value\": " + JsonNumber(Value) + "},\n";
  }
  Json += Lead + JsonString(VerdictName) + ": " + JsonString(Translated(VerdictText(Result.Verdict)));
  return Json;
}

using TTable = std::vector<TCompareCells>;

// Whether the header row is in the interface language, for people, or
// always the same, for scripts that find a column by its heading.
enum class THeadings { Shown, Stable };

// The header row, then one row of cells per comparison row, its words in the
// interface language (the item texts are the game's, the same in every one).
TTable CompareTable(const std::vector<TCompareRow> &Rows, char32_t Separator, THeadings Headings) {
  TTable Table;
  TCompareCells &Header = Table.emplace_back();
  for (std::size_t C = 0; C < CompareColumnCount; ++C) {
    const std::string_view Heading = CompareColumns[C].Heading;
    Header[C] = Headings == THeadings::Shown ? Translated(Heading) : std::string(Heading);
  }
  for (const TCompareRow &Row : Rows) {
    TCompareCells &Cells = Table.emplace_back(CompareRowCells(Row, Separator));
    for (std::size_t C = 1; C < CompareColumnCount; ++C) {
      if (!CompareColumns[C].Number) {
        Cells[C] = Translated(Cells[C]);
      }
    }
  }
  return Table;
}

std::string Csv(const TTable &Table, char Delimiter) {
  std::string Out;
  for (const TCompareCells &Cells : Table) {
    for (std::size_t C = 0; C < Cells.size(); ++C) {
      if (C > 0) {
        Out += Delimiter;
      }
      Out += CsvField(Cells[C], Delimiter);
    }
    Out += "\r\n";
  }
  return Out;
}

} // namespace

std::string CalcText(const TCalcResult &Result, char32_t Separator) {
  std::string Out;
  for (const TResultLine &Line : ResultLines) {
    Out += Translated(Line.Caption) + " " + FormatResultNumber(Result.*Line.Member, Separator) + "\n";
  }
  Out += Translated(VerdictCaption) + " " + Translated(VerdictText(Result.Verdict)) + "\n";
  return Out;
}

std::string CalcJson(std::int32_t ShotIndex, bool Blessed, const TCalcResult &Result, char32_t Separator) {
  return "{\n  \"Separator\": " + SeparatorJson(Separator) + ",\n" +
         JsonResultMembers(ShotIndex, Blessed, Result, Separator, "  ") + "\n}\n";
}

std::string CompareText(const std::vector<TCompareRow> &Rows, char32_t Separator) {
  const TTable Table = CompareTable(Rows, Separator, THeadings::Shown);
  std::array<std::size_t, CompareColumnCount> Widths{};
  for (const TCompareCells &Cells : Table) {
    for (std::size_t C = 0; C < Cells.size(); ++C) {
      Widths[C] = std::max(Widths[C], CharacterCount(Cells[C]));
    }
  }
  std::string Out;
  for (const TCompareCells &Cells : Table) {
    std::string Line;
    for (std::size_t C = 0; C < Cells.size(); ++C) {
      const std::string Padding(Widths[C] - CharacterCount(Cells[C]), ' ');
      Line += C > 0 ? "  " : "";
      Line += CompareColumns[C].Number ? Padding + Cells[C] : Cells[C] + Padding;
    }
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out += Line + "\n";
  }
  return Out;
}

std::string CompareCsv(const std::vector<TCompareRow> &Rows, char32_t Separator) {
  return Csv(CompareTable(Rows, Separator, THeadings::Stable), ',');
}

std::string CompareSpreadsheet(const std::vector<TCompareRow> &Rows, char32_t Separator) {
  // A spreadsheet takes UTF-8 only with a byte order mark, and splits a file
  // opened by double-click at its list separator, which is ';' where the
  // decimal separator is ','.
  return "\xEF\xBB\xBF" + Csv(CompareTable(Rows, Separator, THeadings::Shown), Separator == U',' ? ';' : ',');
}

std::string CompareJson(const std::vector<TCompareRow> &Rows, char32_t Separator) {
  std::string Out = "{\n  \"Separator\": " + SeparatorJson(Separator) + ",\n  \"Rows\": [\n";
  for (std::size_t I = 0; I < Rows.size(); ++I) {
    const TCompareRow &Row = Rows[I];
    Out += "    {\n" + JsonResultMembers(Row.ShotIndex, Row.Blessed, Row.Result, Separator, "      ") + ",\n";
    Out += "      \"BreakEvenPrice\": " + (Row.BreakEven ? std::to_string(*Row.BreakEven) : "null") + "\n";
    Out += I + 1 < Rows.size() ? "    },\n" : "    }\n";
  }
  Out += "  ]\n}\n";
  return Out;
}
