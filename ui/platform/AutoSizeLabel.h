// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLabel>

// A label that is always exactly as wide as its text and one line high, and
// keeps its left edge, so a longer text grows to the right. It paints its
// background, so a later label on the same line covers the end of a long text.
// The text is always plain, never markup.
class AutoSizeLabel : public QLabel {
  Q_OBJECT
  // A colour of its own instead of the window's text colour; such a label also
  // keeps a font of its own when its window is scaled.
  Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
  explicit AutoSizeLabel(QWidget *parent = nullptr);

  // Sets the text and refits at once, so the new size can be read straight
  // away. QLabel::setText is not virtual and tells the label nothing, so a
  // text set through a QLabel pointer is refitted when the label is next shown
  // or painted: the user and screen readers never see a stale size.
  void setText(const QString &text);

  QColor fontColor() const { return fontColor_; }
  void setFontColor(const QColor &color);
  bool hasOwnFont() const { return fontColor_.isValid(); }

  void fitToText();

protected:
  bool event(QEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void fitIfTextChanged();

  QColor fontColor_;
  QString fittedText_;
};
