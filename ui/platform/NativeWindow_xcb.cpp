// SPDX-License-Identifier: MIT
// The native pieces on an X11 desktop, and on a Wayland desktop through
// XWayland. The window manager is asked through libxcb, and only while Qt runs
// on xcb.
#include "ui/platform/NativeWindow.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "ui/platform/QtPlatformChoice.h"

void chooseQtPlatform() { preferX11OnWayland(); }

bool displayAvailable(int argc, char *argv[]) { return unixDisplayAvailable(argc, argv); }

// A property asks the window manager, and it has to be set again before every
// map, as the window manager drops it when a window is withdrawn.
void leaveTaskbarToMainWindow(QWidget *window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return;
  }
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) {
    return;
  }
  const auto intern = [connection](const char *name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  };
  const xcb_atom_t state = intern("_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = intern("_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
    return;
  }
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), state,
                      XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
  xcb_flush(connection);
}

// The window manager draws the minimize box and decides what a press does.
void minimizeBoxLeavesStacking(QWidget *) {}

// The taskbar takes the window's own icon.
void useProgramIconForTaskbar(QWidget *) {}

// A minimized window stays in the window manager's hands.
void hideWhileMinimized(QWidget *) {}
void showAgainOnRestore(QWidget *) {}

std::optional<int> launchShowCommand() { return std::nullopt; }

QStringList systemSansSerifFamilies() {
  return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
}
