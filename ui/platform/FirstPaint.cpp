// SPDX-License-Identifier: MIT
#include "ui/platform/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Owned by the window, so it goes with a window that is never painted.
class AfterFirstPaint final : public QObject {
public:
  AfterFirstPaint(QWidget *window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == parent() && event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: the paint event is the first of the frame, not its end.
      QTimer::singleShot(0, this, [this] {
        work_();
        deleteLater();
      });
    }
    return false;
  }

private:
  std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work) {
  new AfterFirstPaint(window, std::move(work));
}
