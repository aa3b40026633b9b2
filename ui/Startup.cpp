// SPDX-License-Identifier: MIT
#include "ui/Startup.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>
#include <utility>

#include "ui/platform/FormFont.h"
#include "ui/platform/LaunchState.h"
#include "ui/platform/WindowIcon.h"

namespace {

// Runs before the QApplication base is built, as an argument of its
// constructor.
int &beforeQt(int &argc) {
  // Every window is laid out in screen pixels, and the two small windows scale
  // themselves; Qt must not scale the geometry on top of that.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  prepareFormFontEngine();
  return argc;
}

} // namespace

bool displayAvailable(int argc, char *argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    // Qt takes the option with one dash or two.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      platform = argv[i + 1];
    }
  }
  const bool needsDisplay =
      platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
  if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("morvane-tabletki: no display found (DISPLAY is not set); start it in a graphical session\n",
               stderr);
    return false;
  }
#else
  Q_UNUSED(argc);
  Q_UNUSED(argv);
#endif
  return true;
}

ProgramWindows::ProgramWindows(int pixelsPerInch, RegionalDecimalSeparator::Source separator)
    : Form1(std::move(separator)), Er(pixelsPerInch), About(pixelsPerInch), group(&Form1) {
  QObject::connect(&Form1, &TForm1::inputOutOfRange, &Er, [this] { showWindow(&Er); });
  QObject::connect(&Form1, &TForm1::aboutRequested, &About, [this] { showWindow(&About); });
  group.addSecondary(&Er);
  group.addSecondary(&About);
}

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(beforeQt(argc), argv) {
  // The windows are drawn for the classic Windows look: the radio group's
  // caption inside its frame and a lowered bevel.
  if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
    setStyle(style);
  }
  installFormFont();
  setWindowIcon(pngIcon({QStringLiteral(":/icons/mainicon.png")}));
}

int runProgram(ProgramApplication &app) {
  ProgramWindows windows(screenPixelsPerInch());
  showAtLaunch(&windows.Form1, launchShowState());
  return app.exec();
}
