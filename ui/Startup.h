// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Compare.h"
#include "ui/Error.h"
#include "ui/Info.h"
#include "ui/platform/NativeWindow.h" // displayAvailable, before the QApplication
#include "ui/platform/WindowGroup.h"
#include "ui/tabletki.h"

#include <QApplication>

#include <memory>

// The program's four windows, destroyed in reverse order of their making when
// the program ends. The main window's close ends the event loop; the others
// only hide. This is the one place that knows them all: it shows the other
// three when the main window asks for them, and gives the comparison window
// each successful calculation, whether it is open or not.
//
// The input error, about and comparison windows are made, hidden, right after
// the main window's first paint: made before it, icons and all, they would
// delay the first picture of the program. Asked for earlier, they are made
// then. The comparison window opens beside the main window the first time;
// later it opens where the user left it, within the screen.
class ProgramWindows {
public:
  explicit ProgramWindows(int pixelsPerInch, RegionalDecimalSeparator::Source separator =
                                                 RegionalDecimalSeparator::systemDecimalPoint);

  TForm1 Form1;
  TEr &Er();
  TAbout &About();
  TCompare &Compare();

private:
  template <typename Window> Window &secondary(std::unique_ptr<Window> &window);

  int pixelsPerInch_;
  std::unique_ptr<TEr> er_;
  std::unique_ptr<TAbout> about_;
  std::unique_ptr<TCompare> compare_;
  bool comparePlaced_ = false;
  WindowGroup group_;
};

// The QApplication the windows are made for. What Qt reads as it starts is set
// first: the windows are laid out in screen pixels, so Qt's own high-DPI
// scaling is off, and the platform's choice of Qt platform is made
// (chooseQtPlatform). Then the application-wide look: the style the windows are
// drawn for and the window font. The application icon follows the main
// window's first paint (ProgramWindows).
class ProgramApplication : public QApplication {
public:
  ProgramApplication(int &argc, char **argv);
};

// Creates the windows for the screen's pixels per inch, shows the main window,
// and runs the event loop until the main window closes. Returns the exit code.
int runProgram(ProgramApplication &app);
