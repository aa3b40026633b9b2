// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QStyledItemDelegate>

// A spreadsheet's data bar: a number's cell carries a bar whose length shows
// the number to scale against the other numbers of its column, in one colour
// at or above zero and another below, with the cell's text drawn over it.

// The bar of `value` in `cell`, for a column whose numbers lie between
// `lowest` and `highest`. The column's width stands for the span from the
// lowest number below zero (or zero) to the highest above (or zero), so zero
// lies where the bars of both signs meet; a bar runs from there to its value.
// A number other than zero gets at least `minimumWidth` pixels, so one of 5
// beside one of 10^18 still shows which side of zero it lies on. Zero, a
// column of zeros, and a number that is not finite get no bar (an empty rect).
//   value 5, lowest -5, highest 15, cell x 0..99 -> x 25..49 (zero at 25)
//   value -5, same column                        -> x 0..24
QRect dataBarRect(double value, double lowest, double highest, const QRect &cell, int minimumWidth = 2);

// Draws the bar behind the text of every cell of the column it is set for.
// The model gives the number in valueRole; the delegate is told the column's
// lowest and highest numbers by setRange.
class DataBarDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  static constexpr int valueRole = Qt::UserRole + 1;

  explicit DataBarDelegate(QObject *parent = nullptr);

  void setRange(double lowest, double highest);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

  // The bar colours: at or above zero, and below.
  static QColor positiveColour();
  static QColor negativeColour();

private:
  double lowest_ = 0;
  double highest_ = 0;
};
