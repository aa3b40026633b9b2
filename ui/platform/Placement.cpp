// SPDX-License-Identifier: MIT
#include "ui/platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// `frame` moved, and shrunk if it must, to lie wholly within `available`.
QRect within(QRect frame, const QRect &available) {
  frame.setWidth(std::min(frame.width(), available.width()));
  frame.setHeight(std::min(frame.height(), available.height()));
  frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
  frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
  return frame;
}

QRect availableFor(const QWidget *window) {
  const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The frame's margins round the window's contents; none before it is shown.
QMargins frameMargins(const QWidget *window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

void setFrame(QWidget *window, const QRect &frame, const QMargins &margins) {
  window->resize(frame.size().shrunkBy(margins));
  // A move places the frame by the frame Qt knows of. A window never shown
  // has none yet, and not every window manager places a frame where it was
  // asked for one: its contents are placed instead, in a native window made
  // for it, where the frame `margins` assumes leaves them.
  if (window->frameGeometry() == window->geometry()) {
    window->winId();
    window->move(frame.topLeft() + QPoint(margins.left(), margins.top()));
  } else {
    window->move(frame.topLeft());
  }
}

} // namespace

QRect frameBeside(const QRect &beside, const QSize &frame, const QRect &available) {
  const int roomRight = available.right() - beside.right();
  const int roomLeft = beside.left() - available.left();
  int left = beside.right() + 1;
  if (roomRight < frame.width() && (roomLeft >= frame.width() || roomLeft > roomRight)) {
    left = beside.left() - frame.width();
  }
  return within(QRect(QPoint(left, beside.top()), frame), available);
}

void placeBeside(QWidget *window, const QWidget *beside) {
  const QMargins margins = frameMargins(beside);
  const QRect available = availableFor(beside);
  if (available.isEmpty()) {
    return;
  }
  setFrame(window, frameBeside(beside->frameGeometry(), window->size().grownBy(margins), available), margins);
}

void keepOnScreen(QWidget *window) {
  const QRect available = availableFor(window);
  const QRect frame = window->frameGeometry();
  if (available.isEmpty() || available.contains(frame)) {
    return;
  }
  setFrame(window, within(frame, available), frameMargins(window));
}
