// SPDX-License-Identifier: MIT
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "FirstPaintReport.h"

namespace {

// An application-wide event filter that reports the first paint of the window named Form1 and then
// ends the event loop. fired_ is set before the report, so later paints are not reported. Events
// are observed, not swallowed.
class FirstPaintProbe final : public QObject {
public:
  explicit FirstPaintProbe(QObject *parent) : QObject(parent) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Every event of the program passes here: the type is tested first.
    if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget *window = static_cast<QWidget *>(watched)->window();
      if (window->isWindow() && window->isVisible() && window->objectName() == QLatin1String("Form1")) {
        fired_ = true;
        const int code = reportFirstPaint() ? 0 : 3;
        // Queued, so this paint event finishes before the loop exits; code 3 marks a failed
        // report.
        QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool fired_ = false;
};

} // namespace

void installFirstPaintProbe() { qApp->installEventFilter(new FirstPaintProbe(qApp)); }
