// SPDX-License-Identifier: MIT
#include "ui/platform/QtPlatformChoice.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Settles which Qt platform the program asks for and turns a failed platform start into one line
// on standard error and an exit status. The message handler shares two globals with the functions
// that install and remove it: the handler it displaced, and whether Qt has warned of a missing
// plugin. That warning comes before the fatal message, so the flag decides the wording and the
// status. The remaining functions read the arguments and the environment, and one writes
// QT_QPA_PLATFORM.
QtMessageHandler previousHandler = nullptr;
bool platformNotFound = false;

void platformFailureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  // Qt warns first that the plugin is missing, then gives up with the list of
  // the ones it has; the name itself is the user's and is not repeated.
  if (type == QtWarningMsg && message.startsWith(QLatin1String("Could not find the Qt platform plugin"))) {
    platformNotFound = true;
    return;
  }
  if (type != QtFatalMsg) {
    previousHandler(type, context, message);
    return;
  }
  const QLatin1String listed("Available platform plugins are: ");
  const qsizetype at = message.indexOf(listed);
  // Keeps the rest of that line without its closing full stop: "minimal, xcb." gives "minimal,
  // xcb". Without the list the text stays empty and the message ends after the name of the
  // variable.
  const QString available =
      at < 0 ? QString() : message.mid(at + listed.size()).section(QLatin1Char('\n'), 0, 0).chopped(1);
  if (platformNotFound) {
    std::fprintf(
        stderr,
        "morvane-tabletki: Qt has no platform of the name given by -platform or QT_QPA_PLATFORM%s%s\n",
        available.isEmpty() ? "" : "; it has ", available.toLocal8Bit().constData());
  } else {
    std::fprintf(stderr, "morvane-tabletki: the window cannot start: %s\n",
                 message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
  }
  std::fflush(stderr);
  // Returning from a fatal message would let Qt abort. _Exit runs no destructors or atexit
  // handlers and need not flush stdio, hence the fflush before it.
  std::_Exit(platformNotFound ? 2 : 1);
}

} // namespace

void endCleanlyOnPlatformFailure() { previousHandler = qInstallMessageHandler(platformFailureHandler); }

void stopEndingCleanlyOnPlatformFailure() { qInstallMessageHandler(previousHandler); }

QByteArray requestedQtPlatform(int argc, char *argv[]) {
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // Stopping one short of argc keeps argv[i + 1] a real argument, so a trailing -platform without
  // a value is ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    // Qt takes the option with one dash or two.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      platform = argv[i + 1];
    }
  }
  return platform;
}

bool platformNeedsDisplay(const QByteArray &platform) {
  // Matching by prefix also covers lists and variants such as "xcb;wayland" or "wayland-egl";
  // "offscreen" needs no display.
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

// Has to run before the QApplication is built, which is when Qt reads the variable; a -platform
// option still overrides it.
void preferX11OnWayland() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return;
  }
  const QByteArray platform = preferredQtPlatform(currentDesktopSession());
  if (!platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", platform);
  }
}
