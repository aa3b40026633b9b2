// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "i18n/Language.h"
#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  // --language is the windows' and the command line's alike. The command line
  // takes it out of every argument itself (from the UTF-16 command line on
  // Windows, as it reads its others); the windows get the others.
  // Decided before any QApplication exists: the commands need no display.
  if (WantsCommandLine(argc, argv)) {
    return RunCommandLine(argc, argv);
  }
  LanguageArgument language = takeLanguageArgument(argc, argv);
  int windowArgc = language.othersCount();
  char **windowArgv = language.others.data();
  const QString code = interfaceLanguage(language);
  if (code.isEmpty()) {
    // A --language without a language it has: the command line says so, in
    // the same words as after a command.
    return RunCommandLine(argc, argv);
  }
  if (!displayAvailable(windowArgc, windowArgv)) {
    return 1;
  }
  ProgramApplication app(windowArgc, windowArgv);
  installLanguage(code);
  return runProgram(app);
}
