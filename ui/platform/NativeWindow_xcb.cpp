// SPDX-License-Identifier: MIT
// The native piece of an X11 desktop, and of a Wayland desktop through
// XWayland: the taskbar hint and the stacking, asked of the window manager
// through libxcb, and only while Qt runs on xcb. The rest is in
// NativeWindow_unix.cpp.
#include "ui/platform/NativeWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include "ui/platform/XcbProperties.h"

namespace {

xcb_connection_t *x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return nullptr;
  }
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

} // namespace

// A property asks the window manager, and it has to be set again before every
// map, as the window manager drops it when a window is withdrawn.
void leaveTaskbarToMainWindow(QWidget *window) {
  xcb_connection_t *connection = x11Connection();
  if (connection == nullptr) {
    return;
  }
  const xcb_atom_t state = xcbAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = xcbAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
    return;
  }
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), state,
                      XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
  xcb_flush(connection);
}

// The window manager's list of the windows it manages, bottom up, less those
// it keeps minimized. Without that list (no window manager, or one that keeps
// none) the stacking is unknown.
std::optional<QList<QWidget *>> shownStacking(const QList<QWidget *> &windows) {
  xcb_connection_t *connection = x11Connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t clientList = xcbAtom(connection, "_NET_CLIENT_LIST_STACKING");
  const xcb_atom_t state = xcbAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t hidden = xcbAtom(connection, "_NET_WM_STATE_HIDDEN");
  if (clientList == XCB_ATOM_NONE || state == XCB_ATOM_NONE || hidden == XCB_ATOM_NONE) {
    return std::nullopt;
  }
  const QList<quint32> stacking = xcbProperty32(connection, root, clientList, XCB_ATOM_WINDOW);
  if (stacking.isEmpty()) {
    return std::nullopt;
  }
  QList<QWidget *> shown;
  for (const quint32 id : stacking) {
    for (QWidget *window : windows) {
      if (window->internalWinId() == id &&
          !xcbProperty32(connection, id, state, XCB_ATOM_ATOM).contains(hidden)) {
        shown.append(window);
      }
    }
  }
  return shown;
}
