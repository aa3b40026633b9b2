// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/compare.h"
#include "calc/comparetable.h"
#include "i18n/Language.h"

// What the comparison window must show, from calc/, and what it shows, for
// the tests that check one against the other.

// The rows calc/ compares for the four texts, as the window must show them:
// the words in the interface language, the numbers with `separator`. Empty
// when the texts fail.
inline QList<QStringList> calcComparisonRows(const QStringList &texts, char32_t separator) {
  std::array<QByteArray, 4> bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = texts.value(static_cast<qsizetype>(i)).toUtf8();
  }
  const auto view = [](const QByteArray &b) {
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
  };
  const TCompareOutcome outcome =
      CompareShotTypes(view(bytes[0]), view(bytes[1]), view(bytes[2]), view(bytes[3]));
  QList<QStringList> rows;
  const auto *compared = std::get_if<std::vector<TCompareRow>>(&outcome);
  if (compared == nullptr) {
    return rows;
  }
  for (const TCompareRow &row : *compared) {
    QStringList cells;
    const TCompareCells calcCells = CompareRowCells(row, separator);
    for (std::size_t c = 0; c < CompareColumnCount; ++c) {
      cells.append(c > 0 && !CompareColumns[c].Number ? translatedText(calcCells[c])
                                                      : QString::fromStdString(calcCells[c]));
    }
    rows.append(cells);
  }
  return rows;
}

// The cells of a table's model, row by row, as its view shows them.
inline QList<QStringList> shownCells(const QAbstractItemModel &model) {
  QList<QStringList> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      cells.append(model.index(row, column).data().toString());
    }
    rows.append(cells);
  }
  return rows;
}
