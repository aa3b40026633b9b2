// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/batch.h"
#include "calc/compare.h"

// The commands' output formats, each a text made whole before anything is
// written; numbers by FormatResultNumber with the given decimal separator,
// words (captions, headings, verdicts, Blessed's yes and no) in the installed
// language (cli/Translate.h), but for the JSON keys and the CSV's headings,
// which scripts read and which are the same in every language.

// calc: one "caption value" line per result, the verdict last.
std::string CalcText(const TCalcResult &Result, char32_t Separator);

// calc --json: "Separator", the type, Blessed, each number's "Text" and
// "Value", and the verdict.
std::string CalcJson(std::int32_t ShotIndex, bool Blessed, const TCalcResult &Result, char32_t Separator);

// compare: the table, each column as wide as its widest cell, numbers aligned
// to the right and texts to the left, two spaces between columns, no space at
// a line's end.
std::string CompareText(const std::vector<TCompareRow> &Rows, char32_t Separator);

// compare --csv: RFC 4180, a header row, commas, CRLF. The header row is the
// Russian headings in every language.
std::string CompareCsv(const std::vector<TCompareRow> &Rows, char32_t Separator);

// compare --spreadsheet: a byte order mark, then the CSV with ';' between the
// fields where the decimal separator is ',', else ','.
std::string CompareSpreadsheet(const std::vector<TCompareRow> &Rows, char32_t Separator);

// compare --json: "Separator" and "Rows", each row calc's keys but
// "Separator", and "BreakEvenPrice".
std::string CompareJson(const std::vector<TCompareRow> &Rows, char32_t Separator);
