// SPDX-License-Identifier: MIT
#include "ui/platform/WindowGroup.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <utility>

#if defined(TABLETKI_HAVE_XCB) && QT_CONFIG(xcb)
#define TABLETKI_USE_XCB 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Leaves the window out of the taskbar and the window switcher's list of
// programs. On X11 a property asks the window manager, and it has to be set
// again before every map, as the window manager drops it when a window is
// withdrawn; on Windows the window gets an owner; elsewhere a no-op.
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
#elif defined(Q_OS_WIN)
  // An owned window has no taskbar button. The owner is a hidden window of the
  // program's own, not the main window, so the main window can still cover
  // it. Qt passes the owner on when it shows the window; the owner lives as
  // long as the program.
  if (QGuiApplication::platformName() != QLatin1String("windows") || window->windowHandle() == nullptr) {
    return;
  }
  static QWindow *const owner = [] {
    auto *hidden = new QWindow;
    hidden->setObjectName(QStringLiteral("applicationWindow"));
    hidden->create();
    return hidden;
  }();
  window->windowHandle()->setTransientParent(owner);
#endif
}

// The taskbar entry and Alt+Tab show the window's big icon, the title bar its
// small one. On Windows the big one becomes the program's MAINICON, while the
// title bar keeps the window's own; elsewhere nothing changes.
void useProgramIconForTaskbar([[maybe_unused]] QWidget *mainWindow) {
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    return;
  }
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                           GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
  if (icon != nullptr) {
    SendMessageW(reinterpret_cast<HWND>(mainWindow->winId()), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(icon));
  }
#endif
}

// Minimizing the main window takes the secondary windows with it, and
// restoring it brings them back. On Windows they are hidden as well while
// minimized: they have no taskbar entry, and Windows would park them as small
// title bars on the desktop, while the program is meant to live only in the
// main window's taskbar entry.
void minimizeWithMainWindow(QWidget *window) {
  window->showMinimized();
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    ShowWindow(reinterpret_cast<HWND>(window->winId()), SW_HIDE);
  }
#endif
}

void restoreWithMainWindow(QWidget *window) {
#ifdef Q_OS_WIN
  // Qt leaves a window it finds invisible as it is, so it is shown here.
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    ShowWindow(reinterpret_cast<HWND>(window->winId()), SW_SHOWNOACTIVATE);
  }
#endif
  window->showNormal();
}

} // namespace

void showWindow(QWidget *window) {
  // A minimized window is restored too: raised and activated but left
  // minimized, it would show the user nothing.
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
    } else if (event->type() == QEvent::Show ||
               (event->type() == QEvent::WindowIconChange && main_->testAttribute(Qt::WA_WState_Created))) {
      // A new window icon would give the taskbar the window's own big one again.
      useProgramIconForTaskbar(main_);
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
        minimizeWithMainWindow(window);
        minimizedWithMain_.append(window);
      }
    }
    return;
  }
  for (const QPointer<QWidget> &window : std::as_const(minimizedWithMain_)) {
    if (window && window->isVisible()) {
      restoreWithMainWindow(window);
    }
  }
  minimizedWithMain_.clear();
  main_->raise();
  main_->activateWindow();
}
