// SPDX-License-Identifier: MIT
#include "ui/platform/WindowIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include "ui/platform/FirstPaint.h"

QIcon pngIcon(const QStringList &files) {
  QIcon icon;
  for (const QString &file : files) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A file that is missing or no PNG gives a null image and is skipped; if none can be read, the
    // returned icon is null.
    if (!image.isNull()) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  return icon;
}

void setWindowIconAfterFirstPaint(QWidget *window, const QStringList &files) {
  // The list is captured by copy, as the callback can outlive the caller's.
  afterFirstPaint(window, [window, files] { window->setWindowIcon(pngIcon(files)); });
}
