// SPDX-License-Identifier: MIT
#include "calc/comparetable.h"

#include "calc/format.h"
#include "calc/shots.h"

// C advances through the cells in the order CompareColumns lists its headings, so a column added
// or moved there must change here too.
TCompareCells CompareRowCells(const TCompareRow &Row, char32_t Separator) {
  TCompareCells Cells;
  std::size_t C = 0;
  Cells[C++] = Row.ShotIndex >= 0 && Row.ShotIndex < ShotTypeCount
                   ? std::string(ShotItemTexts[static_cast<std::size_t>(Row.ShotIndex)])
                   : std::string();
  Cells[C++] = Row.Blessed ? BlessedYes : BlessedNo;
  for (const TResultLine &Line : ResultLines) {
    Cells[C++] = FormatResultNumber(Row.Result.*Line.Member, Separator);
  }
  Cells[C++] = VerdictText(Row.Result.Verdict);
  // Tests whether a price is present, not its value: a break-even of 0 shows "0".
  Cells[C++] = Row.BreakEven ? std::to_string(*Row.BreakEven) : std::string();
  return Cells;
}
