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
  // A move places the frame by the frame Qt knows of, which some systems
  // tell as soon as the native window exists and others once it is shown;
  // and until the native window exists Qt leaves it to the window manager,
  // which may place the contents there instead. So the native window is
  // made, and where its frame is still unknown its contents are placed, as
  // far inside as `margins` puts them.
  window->winId();
  window->resize(frame.size().shrunkBy(margins));
  const bool frameKnown = window->frameGeometry() != window->geometry();
  window->move(frameKnown ? frame.topLeft() : frame.topLeft() + QPoint(margins.left(), margins.top()));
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
