// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Error.h"
#include "ui/Info.h"
#include "ui/platform/NativeWindow.h" // displayAvailable, before the QApplication
#include "ui/platform/WindowGroup.h"
#include "ui/tabletki.h"

class QApplication;

// What must happen before the QApplication exists: the windows are laid out in
// screen pixels, so Qt's own high-DPI scaling is switched off; and the
// platform's choice of Qt platform (chooseQtPlatform).
void prepareApplication();

// The program's three windows, created hidden in this order (members are built
// in declaration order) and destroyed in reverse when the program ends. The
// main window's close ends the event loop; the others only hide. This is the
// one place that knows all three: it shows the other two when the main
// window asks for them.
struct ProgramWindows {
  explicit ProgramWindows(int pixelsPerInch, RegionalDecimalSeparator::Source separator =
                                                 RegionalDecimalSeparator::systemDecimalPoint);

  TForm1 Form1;
  TEr Er;
  TAbout About;
  WindowGroup group;
};

// The application-wide look, once the QApplication exists: the style the
// windows are drawn for, the window font and the application icon.
void setUpApplication();

// Sets up the application, creates the windows for the screen's pixels per inch, shows the main window,
// and runs the event loop until the main window closes. Returns the exit code.
int runProgram(QApplication &app);
