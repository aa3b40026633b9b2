// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The little the program needs of the native window system beyond Qt, in
// per-platform files that ui/CMakeLists.txt chooses: NativeWindow_win.cpp for
// Windows; for a Unix desktop NativeWindow_unix.cpp (the platform choice, the
// display check, the desktop's own fonts) with NativeWindow_xcb.cpp (the
// taskbar hint on X11 through libxcb, Wayland desktops through XWayland) or,
// without libxcb, NativeWindow_generic.cpp (no hint).

// Before the QApplication exists: the platform Qt is to use when the user chose
// none. A -platform option still wins, as Qt reads it after the environment.
void chooseQtPlatform();

// Qt aborts when it finds no display; this says so in one line on standard
// error instead and returns false. The platform is Qt's: a -platform option
// among the arguments, else QT_QPA_PLATFORM.
bool displayAvailable(int argc, char *argv[]);

// Leaves the window (shown after this) out of the taskbar and the window
// switcher, so the main window's entry is the program's only one.
void leaveTaskbarToMainWindow(QWidget *window);

// A press on the window's minimize box minimizes it without activating it
// first, which would raise it over the windows the user left on top.
void minimizeBoxLeavesStacking(QWidget *window);

// The main window's taskbar entry shows the program's icon.
void useProgramIconForTaskbar(QWidget *mainWindow);

// A secondary window minimized with the main window is also hidden where the
// system would otherwise park it on the desktop; showAgainOnRestore undoes it
// before the window is restored.
void hideWhileMinimized(QWidget *window);
void showAgainOnRestore(QWidget *window);

// The windows among `windows` that the system shows, neither hidden nor
// minimized, from the bottom up; nothing where the system does not tell.
std::optional<QList<QWidget *>> shownStacking(const QList<QWidget *> &windows);

// The show command the launcher passed (Windows' SW_* value), if any.
std::optional<int> launchShowCommand();

// The system's sans-serif faces, most wanted first, for the sizes the window
// face has no strike for; never a serif face.
QStringList systemSansSerifFamilies();

// A command of the program's own at the end of the window's system menu
// (Alt+Space, or the icon and the right button on the title bar), after a
// separator: `text` (an & marks its access key, as in Qt's menus) and the
// shortcut, shown after a tab as Windows shows shortcuts; the key itself is
// the caller's to handle. Choosing the command calls `run`. The command stays
// through whatever the window goes through: a hide, a minimize, a new native
// window, a reset of the menu. Only Windows has the menu: elsewhere this does
// nothing.
void addSystemMenuCommand(QWidget *window, const QString &text, const QKeySequence &shortcut,
                          std::function<void()> run);
