// SPDX-License-Identifier: MIT
// What every Unix desktop shares, with or without the X11 pieces
// (NativeWindow_xcb.cpp, NativeWindow_generic.cpp): the platform choice and
// the display check; the taskbar, the minimized windows and the fonts are the
// desktop's own.
#include "ui/platform/NativeWindow.h"

#include <QFontDatabase>

#include "ui/platform/QtPlatformChoice.h"

void chooseQtPlatform() { preferX11OnWayland(); }

bool displayAvailable(int argc, char *argv[]) { return unixDisplayAvailable(argc, argv); }

// The window manager draws the minimize box and decides what a press does.
void minimizeBoxLeavesStacking(QWidget *) {}

// The taskbar takes the window's own icon.
void useProgramIconForTaskbar(QWidget *) {}

// A minimized window stays in the window manager's hands.
void hideWhileMinimized(QWidget *) {}
void showAgainOnRestore(QWidget *) {}

// The window manager owns the window menu and takes no commands into it.
void addSystemMenuCommand(QWidget *, const QString &, const QKeySequence &, std::function<void()>) {}

std::optional<int> launchShowCommand() { return std::nullopt; }

QStringList systemSansSerifFamilies() {
  return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}
