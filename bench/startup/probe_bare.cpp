// SPDX-License-Identifier: MIT
// The floor to compare the program with: an empty Qt window of the main
// window's client size and place, started the same way.
#include <QApplication>
#include <QWidget>

#include "FirstPaintProbe.h"

int main(int argc, char *argv[]) {
  // The same environment as ProgramApplication sets, written out rather than
  // used: linking the program's library for it would put its windows into the
  // bare binary. Set before the QApplication, as there, so Qt's high-DPI
  // scaling is off in both.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  QApplication app(argc, argv);
  installFirstPaintProbe();

  QWidget window;
  window.setObjectName(QStringLiteral("Form1"));
  window.setFixedSize(611, 243);
  window.move(211, 266);
  window.show();
  return QApplication::exec();
}
