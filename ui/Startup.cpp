// SPDX-License-Identifier: MIT
#include "ui/Startup.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <utility>

#include "ui/platform/FirstPaint.h"
#include "ui/platform/FormFont.h"
#include "ui/platform/LaunchState.h"
#include "ui/platform/NativeWindow.h"
#include "ui/platform/Placement.h"
#include "ui/platform/QtPlatformChoice.h"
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
  chooseQtPlatform();
  endCleanlyOnPlatformFailure();
  return argc;
}

} // namespace

ProgramWindows::ProgramWindows(int pixelsPerInch, RegionalDecimalSeparator::Source separator)
    : Form1(std::move(separator)), pixelsPerInch_(pixelsPerInch), group_(&Form1) {
  QObject::connect(&Form1, &TForm1::inputOutOfRange, &Form1, [this] { showWindow(&Er()); });
  QObject::connect(&Form1, &TForm1::aboutRequested, &Form1, [this] { showWindow(&About()); });
  QObject::connect(&Form1, &TForm1::comparisonRequested, &Form1, [this] {
    TCompare &window = Compare();
    if (window.isVisible()) {
      showWindow(&window);
      return;
    }
    const bool first = !std::exchange(comparePlaced_, true);
    const auto place = [this, first, &window] {
      // A window minimized or closed meanwhile is left where it is: placed
      // while minimized, it comes back under openbox.
      if (!window.isVisible() || window.isMinimized()) {
        return;
      }
      if (first) {
        placeBeside(&window, &Form1);
      } else {
        keepOnScreen(&window);
      }
    };
    place();
    showWindow(&window);
    // Placed again once shown, by its own frame where the system tells it by
    // then, rather than the main window's that was assumed; and once more a
    // moment later, for a window manager that tells it late (openbox, under
    // load).
    QTimer::singleShot(0, &window, place);
    QTimer::singleShot(300, &window, place);
  });
  QObject::connect(&Form1, &TForm1::calculated, &Form1, [this](const QStringList &texts, char32_t shownWith) {
    Compare().compare(texts, shownWith);
  });
  afterFirstPaint(&Form1, [this] {
    Er();
    About();
    Compare();
    // For windows without an icon of their own, the message boxes; none can
    // open before the main window is painted.
    QApplication::setWindowIcon(pngIcon({QStringLiteral(":/icons/mainicon.png")}));
  });
}

TEr &ProgramWindows::Er() { return secondary(er_); }

TAbout &ProgramWindows::About() { return secondary(about_); }

TCompare &ProgramWindows::Compare() { return secondary(compare_); }

template <typename Window> Window &ProgramWindows::secondary(std::unique_ptr<Window> &window) {
  if (!window) {
    window = std::make_unique<Window>(pixelsPerInch_);
    group_.addSecondary(window.get());
  }
  return *window;
}

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(beforeQt(argc), argv) {
  stopEndingCleanlyOnPlatformFailure();
  // The windows are drawn for the classic Windows look: the radio group's
  // caption inside its frame and a lowered bevel.
  if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
    setStyle(style);
  }
  installFormFont();
}

int runProgram(ProgramApplication &app) {
  ProgramWindows windows(screenPixelsPerInch());
  showAtLaunch(&windows.Form1, launchShowState());
  return app.exec();
}
