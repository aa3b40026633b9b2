// SPDX-License-Identifier: MIT
// A Unix desktop without the native pieces: the platform choice and the display
// check, and Qt's own behaviour for the rest.
#include "ui/platform/NativeWindow.h"

#include <QFontDatabase>

#include "ui/platform/QtPlatformChoice.h"

void chooseQtPlatform() { preferX11OnWayland(); }

bool displayAvailable(int argc, char *argv[]) { return unixDisplayAvailable(argc, argv); }

void leaveTaskbarToMainWindow(QWidget *) {}
void minimizeBoxLeavesStacking(QWidget *) {}
void useProgramIconForTaskbar(QWidget *) {}
void hideWhileMinimized(QWidget *) {}
void showAgainOnRestore(QWidget *) {}

std::optional<int> launchShowCommand() { return std::nullopt; }

QStringList systemSansSerifFamilies() {
  return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}
