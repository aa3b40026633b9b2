// SPDX-License-Identifier: MIT
#include "ui/platform/WindowIcon.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class LargerSizesAfterFirstPaint final : public QObject {
public:
  LargerSizesAfterFirstPaint(QWidget *window, QString file, QStringList largerFiles)
      : QObject(window), window_(window), file_(std::move(file)), largerFiles_(std::move(largerFiles)) {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::Paint) {
      window_->removeEventFilter(this);
      // Queued, so the whole first frame is painted and on the screen first.
      QTimer::singleShot(0, this, [this] {
        window_->setWindowIcon(pngIcon(QStringList{file_} + largerFiles_));
        deleteLater();
      });
    }
    return false;
  }

private:
  QPointer<QWidget> window_;
  QString file_;
  QStringList largerFiles_;
};

} // namespace

QIcon pngIcon(const QStringList &files) {
  QIcon icon;
  for (const QString &file : files) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  return icon;
}

void setWindowIconWithLargerSizesLater(QWidget *window, const QString &file, const QStringList &largerFiles) {
  window->setWindowIcon(pngIcon({file}));
  new LargerSizesAfterFirstPaint(window, file, largerFiles);
}
