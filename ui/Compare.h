// SPDX-License-Identifier: MIT
#pragma once

// The comparison window: every shot type, and each Spiritshot's Blessed form,
// for the values of the main window's last successful calculation, sorted by
// profit, best first, with the break-even price (calc/comparetable.h, the
// table the page and the command line show too). Resizable; the table takes
// the room.
//
// Its controls (Compare.ui), by role:
//   Label1 the values the table was computed for, or, before the first
//          calculation, that the calculate button comes first
//   Table1 the comparison; a bar in each profit cell shows the profit to scale

#include <QStringList>
#include <QWidget>

#include <memory>

#include "ui/platform/Scaling.h"

class DataBarDelegate;
class QAbstractTableModel;

namespace Ui {
class TCompare;
}

class TCompare : public QWidget {
  Q_OBJECT

public:
  explicit TCompare(int pixelsPerInch = designPixelsPerInch, QWidget *parent = nullptr);
  ~TCompare() override;

  // Computes the comparison for the four texts of a calculation that
  // succeeded (ore, crystal, count, selling price, as entered), with the
  // decimal separator its results were shown with, and shows it.
  void compare(const QStringList &inputTexts, char32_t separator);

  // The rows the table's selection covers, or all of them when none is
  // selected, under the headings: cells separated by tabs, rows ended by a
  // line break, as a spreadsheet pastes them into columns. Empty before the
  // first comparison.
  QString rowsText() const;
  // Puts rowsText() on the clipboard; with no rows, leaves it.
  void copyRows();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void tableMenuRequested(const QPoint &position);
  void fitColumns();

  std::unique_ptr<Ui::TCompare> ui_;
  QAbstractTableModel *model_ = nullptr;
  DataBarDelegate *bar_ = nullptr;
};
