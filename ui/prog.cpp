#include <QApplication>

#include "ui/Startup.h"

int main(int argc, char *argv[]) {
  if (!displayAvailable()) {
    return 1;
  }
  prepareApplication();
  QApplication app(argc, argv);
  return runProgram(app);
}
