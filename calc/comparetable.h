// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/compare.h"
#include "calc/texts.h"

// The comparison of every shot type as the table each front end shows: the
// command line's text table and CSV, and the page's table. Its columns, in
// order: the type, Blessed, the five numbers of ResultLines, the verdict and
// the break-even price.

struct TCompareColumn {
  std::string_view Heading;
  bool Number; // a number, aligned to the right; otherwise a text, aligned to the left
};

inline constexpr std::size_t CompareColumnCount = ResultLines.size() + 4;

// Where the numbers of ResultLines start, after the type and Blessed.
inline constexpr std::size_t FirstResultColumn = 2;

inline constexpr std::array<TCompareColumn, CompareColumnCount> CompareColumns = [] {
  std::array<TCompareColumn, CompareColumnCount> Columns{};
  std::size_t C = 0;
  Columns[C++] = {ShotTypeHeading, false};
  Columns[C++] = {BlessedHeading, false};
  for (const TResultLine &Line : ResultLines) {
    Columns[C++] = {Line.Heading, true};
  }
  Columns[C++] = {VerdictHeading, false};
  Columns[C++] = {BreakEvenHeading, true};
  return Columns;
}();

// The column of the result line named Name (TResultLine::Name), or
// CompareColumnCount when there is none.
constexpr std::size_t CompareResultColumn(std::string_view Name) {
  for (std::size_t I = 0; I < ResultLines.size(); ++I) {
    if (ResultLines[I].Name == Name) {
      return FirstResultColumn + I;
    }
  }
  return CompareColumnCount;
}

using TCompareCells = std::array<std::string, CompareColumnCount>;

// One row's cells in column order: the item text, BlessedYes or BlessedNo,
// each number by FormatResultNumber with Separator, the verdict's words, and
// the break-even price in decimal digits, empty when no price breaks even.
//   SS C-grade at 100, 3000, 300, 30 with ',' ->
//     {"SS C-grade", "нет", "11,6666666666667", "5", "1", "3500", "5500", "Иди банчить", "12"}
TCompareCells CompareRowCells(const TCompareRow &Row, char32_t Separator);
