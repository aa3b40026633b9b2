// SPDX-License-Identifier: MIT
#include "ui/platform/DataBar.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

QRect dataBarRect(double value, double lowest, double highest, const QRect &cell, int minimumWidth) {
  const double below = std::isfinite(lowest) ? std::max(0.0, -lowest) : 0.0;
  const double above = std::isfinite(highest) ? std::max(0.0, highest) : 0.0;
  const double span = below + above;
  if (!std::isfinite(value) || value == 0 || span <= 0 || cell.width() <= 0) {
    return {};
  }
  const int width = cell.width();
  // Measured in the column's span, so numbers near 10^18 neither overflow an
  // int nor lose the small ones to rounding before the minimum applies.
  const int zero = static_cast<int>(std::lround(below / span * width));
  const double share = std::min(1.0, std::abs(value) / span);
  const int wanted = static_cast<int>(std::lround(share * width));
  const int room = value > 0 ? width - zero : zero;
  const int length = std::min(room, std::max(wanted, minimumWidth));
  if (length <= 0) {
    // No room on its side: zero lies at the cell's edge, the bar just inside.
    const int edge = std::min(minimumWidth, width);
    return value > 0 ? QRect(cell.right() - edge + 1, cell.top(), edge, cell.height())
                     : QRect(cell.left(), cell.top(), edge, cell.height());
  }
  const int left = value > 0 ? zero : zero - length;
  return {cell.left() + left, cell.top(), length, cell.height()};
}

DataBarDelegate::DataBarDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void DataBarDelegate::setRange(double lowest, double highest) {
  lowest_ = lowest;
  highest_ = highest;
}

QColor DataBarDelegate::positiveColour() { return {170, 220, 180}; }

QColor DataBarDelegate::negativeColour() { return {245, 175, 175}; }

void DataBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget *widget = option.widget;
  QStyle *style = widget ? widget->style() : QApplication::style();
  const QString text = item.text;
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);

  // The cell's background, selection and focus first, without the text.
  item.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  const QVariant value = index.data(valueRole);
  const QRect bar = value.isValid()
                        ? dataBarRect(value.toDouble(), lowest_, highest_, option.rect.adjusted(1, 2, -1, -2))
                        : QRect();
  painter->save();
  if (!bar.isEmpty()) {
    painter->fillRect(bar, value.toDouble() > 0 ? positiveColour() : negativeColour());
  }
  // Over the light bar the text is drawn in the text colour, elsewhere in the
  // colour of the cell's state, so a selected row stays readable.
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const auto drawText = [&](const QRegion &clip, QPalette::ColorRole role) {
    painter->setClipRegion(clip);
    style->drawItemText(painter, textRect, static_cast<int>(item.displayAlignment), option.palette,
                        (option.state & QStyle::State_Enabled) != 0, text, role);
  };
  if (bar.isEmpty() || !selected) {
    drawText(QRegion(option.rect), selected ? QPalette::HighlightedText : QPalette::Text);
  } else {
    drawText(QRegion(bar), QPalette::Text);
    drawText(QRegion(option.rect).subtracted(QRegion(bar)), QPalette::HighlightedText);
  }
  painter->restore();
}
