// SPDX-License-Identifier: MIT
#pragma once

// The about window.
//
// Its controls (Info.ui), by role:
//   Label4 the version line (red)
//   Label1 credit for the idea and the DOS program (navy)
//   Label2 credit for this interface and its fixes (navy)
//   Label5 thanks; Label3 thanks to every tester
//   Button1 hides the window

#include <QWidget>

#include <memory>

#include "ui/platform/Scaling.h"

namespace Ui {
class TAbout;
}

class TAbout : public QWidget {
  Q_OBJECT

public:
  explicit TAbout(int pixelsPerInch = designPixelsPerInch, QWidget *parent = nullptr);
  ~TAbout() override;

  static constexpr QPoint designedPosition{387, 314};

private:
  void Button1Click();

  std::unique_ptr<Ui::TAbout> ui_;
};
