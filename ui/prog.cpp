/*
 * Answers --help and --version on standard output with exit code 0; otherwise checks for a
 * display, giving exit code 1 without one, prepares the application before QApplication is
 * constructed, and returns what runProgram returns.
 */
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  // Answered before Qt starts, so they need no display.
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs("Использование: morvane-tabletki [--help | --version]\n"
               "Калькулятор себестоимости таблеток (SpS и SS) для игроков Morvane II.\n"
               "Без параметров открывает окно программы.\n"
               "  -h, --help  показать эту справку и выйти\n"
               "  --version   показать версию и выйти\n",
               stdout);
    return 0;
  }
  // Only the first argument is compared, so `--version --help` prints the version.
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("morvane-tabletki %s\n", TABLETKI_VERSION);
    return 0;
  }
  if (!displayAvailable()) {
    return 1;
  }
  prepareApplication();
  QApplication app(argc, argv);
  return runProgram(app);
}
