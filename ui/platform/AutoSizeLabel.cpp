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
  fittedText_ = text();
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(fittedText_), metrics.height());
}

void AutoSizeLabel::fitIfTextChanged() {
  if (text() != fittedText_) {
    fitToText();
  }
}

bool AutoSizeLabel::event(QEvent *event) {
  // A hidden label is fitted before it shows; a visible one repaints after any
  // text change, and a resize here repaints the part it gains.
  if (event->type() == QEvent::Show || event->type() == QEvent::Paint) {
    fitIfTextChanged();
  }
  return QLabel::event(event);
}

void AutoSizeLabel::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitToText();
  }
}
