#include "ui/platform/WindowGroup.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#if defined(TABLETKI_HAVE_XCB) && QT_CONFIG(xcb)
#define TABLETKI_USE_XCB 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// Asks the window manager to leave the window out of the taskbar and the
// window switcher's list of programs. X11 only; elsewhere a no-op, and the
// property has to be set again before every map, as the window manager drops
// it when a window is withdrawn.
void leaveTaskbarToMainWindow([[maybe_unused]] QWidget *window) {
#ifdef TABLETKI_USE_XCB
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
#endif
}

} // namespace

void showWindow(QWidget *window) {
  if (!window->isVisible() || window->isMinimized()) {
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->show();
  }
  window->raise();
  window->activateWindow();
}

WindowGroup::WindowGroup(QWidget *mainWindow, QObject *parent) : QObject(parent), main_(mainWindow) {
  mainWindow->installEventFilter(this);
}

void WindowGroup::addSecondary(QWidget *window) {
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->installEventFilter(this);
  secondaries_.append(window);
}

bool WindowGroup::eventFilter(QObject *watched, QEvent *event) {
  if (watched == main_) {
    if (event->type() == QEvent::WindowStateChange) {
      mainWindowStateChanged();
    }
    return false;
  }
  auto *window = qobject_cast<QWidget *>(watched);
  if (window == nullptr || !secondaries_.contains(window)) {
    return false;
  }
  switch (event->type()) {
  case QEvent::Show:
    // Sent before the window is mapped, so the window manager sees it in time.
    leaveTaskbarToMainWindow(window);
    break;
  case QEvent::Hide:
    // Qt has already dropped the widget-level active window by now; the
    // native window still holds the focus.
    if (QGuiApplication::focusWindow() == window->windowHandle() && main_ && main_->isVisible() &&
        !main_->isMinimized()) {
      main_->activateWindow();
    }
    break;
  default:
    break;
  }
  return false;
}

void WindowGroup::mainWindowStateChanged() {
  const bool minimized = main_->isMinimized();
  if (minimized == mainMinimized_) {
    return;
  }
  mainMinimized_ = minimized;
  if (minimized) {
    minimizedWithMain_.clear();
    for (const QPointer<QWidget> &window : std::as_const(secondaries_)) {
      if (window && window->isVisible() && !window->isMinimized()) {
        window->showMinimized();
        minimizedWithMain_.append(window);
      }
    }
    return;
  }
  for (const QPointer<QWidget> &window : std::as_const(minimizedWithMain_)) {
    if (window && window->isVisible()) {
      window->showNormal();
    }
  }
  minimizedWithMain_.clear();
  main_->raise();
  main_->activateWindow();
}
