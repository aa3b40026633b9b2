// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The rules for which Qt platform a Unix desktop starts on, apart from the
// environment so that they are testable everywhere. The Unix desktops' platform
// file applies them (NativeWindow_unix.cpp).

// The platform the user asked Qt for: the last -platform (or --platform) option
// among the arguments, else QT_QPA_PLATFORM; empty when the user chose none.
QByteArray requestedQtPlatform(int argc, char *argv[]);

// Whether Qt on that platform needs an X or a Wayland display: xcb, wayland,
// and Qt's own default on a Unix desktop.
bool platformNeedsDisplay(const QByteArray &platform);

// The display check of a Unix desktop: when the platform needs a display and
// neither DISPLAY nor WAYLAND_DISPLAY is set, one line on standard error and
// false.
bool unixDisplayAvailable(int argc, char *argv[]);

// Qt ends the program with abort(), and a core dump, when it cannot start the
// platform it was asked for. While the QApplication is being built this turns
// that into one line on standard error and an exit: status 2 when Qt has no
// platform of the name given (a -platform NAME or QT_QPA_PLATFORM that does
// not exist, "-platform --help" among them), else 1 (the platform exists but
// would not start, as xcb without a reachable display). The second call puts
// the message handler back as it was.
void endCleanlyOnPlatformFailure();
void stopEndingCleanlyOnPlatformFailure();

// What a Unix desktop session offers, as its environment says.
struct DesktopSession {
  QByteArray sessionType;    // XDG_SESSION_TYPE
  QByteArray waylandDisplay; // WAYLAND_DISPLAY
  QByteArray x11Display;     // DISPLAY
};
DesktopSession currentDesktopSession();

// The platform to ask Qt for when the user chose none. On a Wayland session a
// window cannot place itself, so X11 through XWayland comes first and Wayland
// is the fallback ("xcb;wayland"). Elsewhere, and on a Wayland session without
// an X display, empty: Qt's own choice stands.
QByteArray preferredQtPlatform(const DesktopSession &session);

// Applies preferredQtPlatform to QT_QPA_PLATFORM when the user set none.
void preferX11OnWayland();
