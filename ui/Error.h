#pragma once

#include <QWidget>

#include "ui/platform/Scaling.h"
#include "ui_Error.h"

// The input error window, shown when a calculation's values are out of range.
class TEr : public QWidget, private Ui_TEr {
  Q_OBJECT

public:
  explicit TEr(int pixelsPerInch = designPixelsPerInch, QWidget *parent = nullptr);

  static constexpr QPoint designedPosition{379, 310};

private:
  void Button1Click();
};
