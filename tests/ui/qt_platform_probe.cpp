// SPDX-License-Identifier: MIT
// Starts as the program does and prints the Qt platform it got, for
// qt_platform_session_test.sh.

#include <cstdio>

#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  ProgramApplication app(argc, argv);
  std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
  return 0;
}
