// SPDX-License-Identifier: MIT
#include "ui/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include <utility>

#include "ui/platform/FormFont.h"
#include "ui/platform/LaunchState.h"
#include "ui/platform/NativeWindow.h"

void prepareApplication() {
  // Every window is laid out in screen pixels, and the two small windows scale
  // themselves; Qt must not scale the geometry on top of that.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  chooseQtPlatform();
}

ProgramWindows::ProgramWindows(int pixelsPerInch, RegionalDecimalSeparator::Source separator)
    : Form1(std::move(separator)), Er(pixelsPerInch), About(pixelsPerInch), group(&Form1) {
  QObject::connect(&Form1, &TForm1::inputOutOfRange, &Er, [this] { showWindow(&Er); });
  QObject::connect(&Form1, &TForm1::aboutRequested, &About, [this] { showWindow(&About); });
  group.addSecondary(&Er);
  group.addSecondary(&About);
}

void setUpApplication() {
  // The windows are drawn for the classic Windows look: the radio group's
  // caption inside its frame and a lowered bevel.
  if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
  }
  installFormFont();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.png")));
}

int runProgram(QApplication &app) {
  setUpApplication();
  ProgramWindows windows(screenPixelsPerInch());
  showAtLaunch(&windows.Form1, launchShowState());
  return app.exec();
}
