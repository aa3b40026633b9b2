// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A lowered one-pixel box: shadow colour on the top and left edges, highlight
// colour on the bottom and right. Draws only its lines; what lies under its
// inside stays visible, and it takes no mouse input.
class Bevel : public QWidget {
  Q_OBJECT

public:
  explicit Bevel(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};
