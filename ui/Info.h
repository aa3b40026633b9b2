#pragma once

#include <QWidget>

#include "ui/platform/Scaling.h"
#include "ui_Info.h"

// The about window.
class TAbout : public QWidget, private Ui_TAbout {
  Q_OBJECT

public:
  explicit TAbout(int pixelsPerInch = designPixelsPerInch, QWidget *parent = nullptr);

  static constexpr QPoint designedPosition{387, 314};

private:
  void Button1Click();
};
