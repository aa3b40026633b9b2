// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  // Decided before any QApplication exists: the commands need no display.
  if (WantsCommandLine(argc, argv)) {
    return RunCommandLine(argc, argv);
  }
  if (!displayAvailable(argc, argv)) {
    return 1;
  }
  ProgramApplication app(argc, argv);
  return runProgram(app);
}
