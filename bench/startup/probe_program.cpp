// SPDX-License-Identifier: MIT
// The program's own start-up, as ui/prog.cpp does it, with the first-paint
// probe installed before the windows are made.
#include <QApplication>

#include "FirstPaintProbe.h"
#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  if (!displayAvailable(argc, argv)) {
    return 1;
  }
  ProgramApplication app(argc, argv);
  installFirstPaintProbe();
  return runProgram(app);
}
