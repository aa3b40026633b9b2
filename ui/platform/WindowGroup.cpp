// SPDX-License-Identifier: MIT
#include "ui/platform/WindowGroup.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

#include "ui/platform/NativeWindow.h"

namespace {

// Minimizing the main window takes the secondary windows with it, and
// restoring it brings them back.
void minimizeWithMainWindow(QWidget *window) {
  window->showMinimized();
  hideWhileMinimized(window);
}

void restoreWithMainWindow(QWidget *window) {
  showAgainOnRestore(window);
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
  minimizeBoxLeavesStacking(mainWindow);
  // A window activated is raised too. The native window's activation, as the
  // window system reports it: the widgets hear of it later on some systems.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
    if (focus == nullptr) {
      return;
    }
    const bool mainFocused = main_ && main_->windowHandle() == focus;
    if (!mainFocused) {
      framePress_.reset();
    } else {
      mainWindowActivated();
      if (!restackOnActivation_.isEmpty()) {
        // The restore the restack waited for has ended.
        finishRestore(std::exchange(restackOnActivation_, {}), restores_);
        return;
      }
    }
    // A window manager that maps a restored window only after the restack has
    // run focuses and raises it over the others: the restored stacking once
    // more.
    if (!stackingJustRestored_.isEmpty()) {
      const QPointer<QWidget> top = stackingJustRestored_.last();
      if (top && top->windowHandle() != focus) {
        restack(std::exchange(stackingJustRestored_, {}));
        return;
      }
    }
    if (mainFocused) {
      noteRaised(main_);
      return;
    }
    for (const QPointer<QWidget> &window : std::as_const(secondaries_)) {
      if (window && window->windowHandle() == focus) {
        noteRaised(window);
      }
    }
  });
}

void WindowGroup::addSecondary(QWidget *window) {
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->installEventFilter(this);
  secondaries_.append(window);
}

bool WindowGroup::eventFilter(QObject *watched, QEvent *event) {
  if (framePress_ && main_ && watched == main_->windowHandle()) {
    // Input reached the main window: it is the window the user is at.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      framePress_.reset();
      break;
    default:
      break;
    }
    return false;
  }
  if (event->type() == QEvent::Show) {
    // A window shown goes on top, whether or not the system activates it.
    noteRaised(qobject_cast<QWidget *>(watched));
  }
  if (watched == main_) {
    if (event->type() == QEvent::WindowStateChange) {
      mainWindowStateChanged();
    } else if (main_->testAttribute(Qt::WA_SetWindowIcon) &&
               (event->type() == QEvent::Show ||
                (event->type() == QEvent::WindowIconChange && main_->testAttribute(Qt::WA_WState_Created)))) {
      // Without an icon of its own the window shows its class's, the program's
      // icon already; an own icon would give the taskbar the window's big one.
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
  stackingJustRestored_.clear();
  restackOnActivation_.clear();
  if (minimized) {
    const QList<QPointer<QWidget>> stacking =
        minimizedByTheActivatingPress() ? framePress_->stackingBefore : raiseOrder_;
    framePress_.reset();
    stackingBeforeMinimize_.clear();
    for (const QPointer<QWidget> &window : stacking) {
      if (window && window->isVisible() && (window == main_ || !window->isMinimized())) {
        stackingBeforeMinimize_.append(window);
      }
    }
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
  // The windows go back into their former order, the one on top active.
  // Queued: this runs inside the main window's state change, before its own
  // restore reaches the window system, which would put it on top after
  // everything done here.
  QMetaObject::invokeMethod(
      this,
      [this, order = std::exchange(stackingBeforeMinimize_, {})]() mutable {
        const int restore = ++restores_;
        // Raised while wine under a window manager is still restoring it, the
        // main window moves far off its place. So where windows go below it,
        // the restack waits for the system to activate it, which ends its
        // restore, or at most a moment.
        if (raisesMainWindow(order) && main_ && QGuiApplication::focusWindow() != main_->windowHandle()) {
          restackOnActivation_ = std::move(order);
          QTimer::singleShot(300, this, [this, restore] {
            if (restore == restores_ && !restackOnActivation_.isEmpty()) {
              finishRestore(std::exchange(restackOnActivation_, {}), restore);
            }
          });
          return;
        }
        finishRestore(std::move(order), restore);
      },
      Qt::QueuedConnection);
}

void WindowGroup::finishRestore(QList<QPointer<QWidget>> order, int restore) {
  const QList<QPointer<QWidget>> restored = restack(std::move(order));
  if (restored.size() < 2) {
    return;
  }
  // A window manager that maps a restored window late puts it on top,
  // focused or not (openbox, under load): a moment later the restored
  // stacking once more, unless an activation has brought it back already. A
  // second later an activation is the user's own.
  stackingJustRestored_ = restored;
  QTimer::singleShot(300, this, [this, restore] {
    if (restore == restores_ && !stackingJustRestored_.isEmpty()) {
      restack(stackingJustRestored_);
    }
  });
  QTimer::singleShot(1000, this, [this, restore] {
    if (restore == restores_) {
      stackingJustRestored_.clear();
    }
  });
}

// Whether a restack to `order` puts a shown window under the main window.
bool WindowGroup::raisesMainWindow(const QList<QPointer<QWidget>> &order) const {
  for (const QPointer<QWidget> &window : order) {
    if (window && window->isVisible()) {
      return window != main_;
    }
  }
  return false;
}

QList<QPointer<QWidget>> WindowGroup::restack(QList<QPointer<QWidget>> order) {
  if (!main_ || main_->isMinimized()) {
    return {};
  }
  order.removeIf([](const QPointer<QWidget> &window) { return !window || !window->isVisible(); });
  if (!order.contains(main_)) {
    order.prepend(main_);
  }
  // Each raise shows for a moment as that window on top, so the first windows
  // of the order, where the system already shows them in it, are left as they
  // are; the rest are raised in turn. The restore has put the main window on
  // top. Raised again while the window system is still restoring it, wine
  // under a window manager moves it far off its place, so it is raised only
  // when windows go below it.
  qsizetype inPlace = 0;
  if (const std::optional<QList<QWidget *>> shown = shownStacking({order.cbegin(), order.cend()})) {
    for (const QWidget *window : *shown) {
      if (inPlace < order.size() && window == order[inPlace]) {
        ++inPlace;
      }
    }
  }
  if (order.first() == main_) {
    inPlace = std::max<qsizetype>(inPlace, 1);
  }
  for (qsizetype i = inPlace; i < order.size(); ++i) {
    order[i]->raise();
  }
  // This is the stacking now, whatever order the restore showed and
  // activated the windows in on the way.
  raiseOrder_ = order;
  order.last()->activateWindow();
  return order;
}

void WindowGroup::mainWindowActivated() {
  framePress_.reset();
  // A press on the title bar or a box of it: the frame is the window
  // manager's, so the window sees no press of its own.
  const QPoint pointer = QCursor::pos();
  if (!main_->frameGeometry().contains(pointer) || main_->geometry().contains(pointer)) {
    return;
  }
  framePress_ = FramePress{raiseOrder_, pointer};
  main_->windowHandle()->installEventFilter(this);
}

// A click on the minimize box activates the window on its press and
// minimizes it on its release, at the same place. A press on the title bar
// and a later click on the box are at two places.
bool WindowGroup::minimizedByTheActivatingPress() const {
  return framePress_ &&
         (QCursor::pos() - framePress_->pointer).manhattanLength() <= QApplication::startDragDistance();
}

void WindowGroup::noteRaised(QWidget *window) {
  // What the system does to the windows while the main window is minimized
  // says nothing of the order the user left.
  if (window == nullptr || mainMinimized_ || (main_ && main_->isMinimized())) {
    return;
  }
  raiseOrder_.removeAll(window);
  raiseOrder_.removeAll(nullptr);
  raiseOrder_.append(window);
}
