// SPDX-License-Identifier: MIT
#include "ui/platform/AutoSizeLabel.h"

#include <QEvent>
#include <QFontMetrics>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setAutoFillBackground(true);
}

void AutoSizeLabel::setText(const QString &text) {
  QLabel::setText(text);
  fitToText();
}

void AutoSizeLabel::setFontColor(const QColor &color) {
  fontColor_ = color;
  QPalette colours = palette();
  colours.setColor(QPalette::Active, QPalette::WindowText, color);
  colours.setColor(QPalette::Inactive, QPalette::WindowText, color);
  setPalette(colours);
}

void AutoSizeLabel::fitToText() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}

void AutoSizeLabel::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitToText();
  }
}
