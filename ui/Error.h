// SPDX-License-Identifier: MIT
#pragma once

// The input error window, shown when a calculation's values are out of range.
//
// Its controls (Error.ui), by role:
//   Label1 the data were entered wrongly (red)
//   Label3 "Hint:" (blue), Label2 the hint beside it
//   Label4 the closing joke
//   Button1 hides the window

#include <QWidget>

#include <memory>

#include "ui/platform/Scaling.h"

namespace Ui {
class TEr;
}

class TEr : public QWidget {
  Q_OBJECT

public:
  explicit TEr(int pixelsPerInch = designPixelsPerInch, QWidget *parent = nullptr);
  ~TEr() override;

  static constexpr QPoint designedPosition{379, 310};

private:
  void Button1Click();

  std::unique_ptr<Ui::TEr> ui_;
};
