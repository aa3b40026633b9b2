// SPDX-License-Identifier: MIT
#include "ui/platform/QtPlatformChoice.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

// Works out which Qt platform a Unix desktop start will use and whether a display is there for it.
// preferX11OnWayland reads the session and writes QT_QPA_PLATFORM, which this function later reads
// as the default that a command line option overrides. So the preference has to be applied before
// the QApplication is created, when Qt reads the variable.
QByteArray requestedQtPlatform(int argc, char *argv[]) {
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // Stops one short of argc so that argv[i + 1] is a real value; a trailing -platform is ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    // Qt takes the option with one dash or two.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      platform = argv[i + 1];
    }
  }
  return platform;
}

bool platformNeedsDisplay(const QByteArray &platform) {
  // Prefix tests also match fallback lists such as "xcb;wayland", while "offscreen" needs no
  // display.
  return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

bool unixDisplayAvailable(int argc, char *argv[]) {
  if (platformNeedsDisplay(requestedQtPlatform(argc, argv)) && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("morvane-tabletki: no display found (DISPLAY is not set); start it in a graphical session\n",
               stderr);
    return false;
  }
  return true;
}

DesktopSession currentDesktopSession() {
  return {qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
}

QByteArray preferredQtPlatform(const DesktopSession &session) {
  const bool wayland = session.sessionType == "wayland" || !session.waylandDisplay.isEmpty();
  // Without an X display xcb could only fail, with a warning, before Wayland.
  if (!wayland || session.x11Display.isEmpty()) {
    return {};
  }
  return QByteArrayLiteral("xcb;wayland");
}

void preferX11OnWayland() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return;
  }
  const QByteArray platform = preferredQtPlatform(currentDesktopSession());
  if (!platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
}
